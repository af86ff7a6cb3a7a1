#include "TcIdentityNumber.h"

bool TcIdentityNumber::isValid(const QString &number)
{
    if (number.size() != 11 || number.front() == u'0')
        return false;
    int d[11];
    for (int i = 0; i < 11; ++i) {
        if (number[i] < u'0' || number[i] > u'9')
            return false;
        d[i] = number[i].unicode() - u'0';
    }
    const int odd = d[0] + d[2] + d[4] + d[6] + d[8];
    const int even = d[1] + d[3] + d[5] + d[7];
    if (((odd * 7 - even) % 10 + 10) % 10 != d[9])
        return false;
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += d[i];
    return sum % 10 == d[10];
}

QString TcIdentityNumber::takeFrom(const QString &text)
{
    const QString number = text.left(11);
    return isValid(number) ? number : QString();
}
