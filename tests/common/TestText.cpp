#include "TestText.h"

QString s(const char *text)
{
    return QString::fromUtf8(text);
}
