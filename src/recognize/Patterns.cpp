#include "recognize/Patterns.h"

using namespace PatternBits;

namespace {
// Masks as the documents print them: 33 = digit or "<", 36 = capital or "<",
// 37 = digit, capital or "<", 5 = digit or capital.
constexpr std::int32_t DigitOrFiller = Digit | Filler;
constexpr std::int32_t CapitalOrFiller = Capital | Filler;
constexpr std::int32_t AnyOrFiller = Digit | Capital | Filler;
constexpr std::int32_t DigitOrCapital = Digit | Capital;
} // namespace

const Pattern &Patterns::ptDate()
{
    static const Pattern p =
        Pattern::fromRuns({{Digit, 2}, {Dot, 1}, {Digit, 2}, {Dot, 1}, {Digit, 4}});
    return p;
}

const Pattern &Patterns::ptTCNo()
{
    static const Pattern p = Pattern::fromRuns({{Digit, 11}});
    return p;
}

const Pattern &Patterns::ptSeri()
{
    static const Pattern p = Pattern::fromRuns({{Capital, 1}, {Digit, 2}});
    return p;
}

const Pattern &Patterns::ptDigits4()
{
    static const Pattern p = Pattern::fromRuns({{Digit, 4}});
    return p;
}

const Pattern &Patterns::ptDigits5()
{
    static const Pattern p = Pattern::fromRuns({{Digit, 5}});
    return p;
}

const Pattern &Patterns::ptName()
{
    static const Pattern p = Pattern::dynamic(Capital | Blank);
    return p;
}

const Pattern &Patterns::ptNumber()
{
    static const Pattern p = Pattern::dynamic(Digit);
    return p;
}

const Pattern &Patterns::ptKan()
{
    static const Pattern p = Pattern::dynamic(Digit | Small | Capital | Blank | Filler);
    return p;
}

const Pattern &Patterns::ptPass1()
{
    static const Pattern p = Pattern::fromRuns(
        {{Capital, 1}, {CapitalOrFiller, 1}, {Capital, 4}, {CapitalOrFiller, 38}});
    return p;
}

const Pattern &Patterns::ptPass2()
{
    static const Pattern p = Pattern::fromRuns({{DigitOrCapital, 9},
                                                {Digit, 1},
                                                {Capital, 3},
                                                {Digit, 7},
                                                {CapitalOrFiller, 1},
                                                {Digit, 7},
                                                {DigitOrFiller, 2},
                                                {AnyOrFiller, 12},
                                                {DigitOrFiller, 1},
                                                {Digit, 1}});
    return p;
}

const Pattern &Patterns::ptGer1()
{
    static const Pattern p = Pattern::fromRuns({{Capital, 3}, {Filler, 2}, {CapitalOrFiller, 31}});
    return p;
}

const Pattern &Patterns::ptGer2()
{
    static const Pattern p = Pattern::fromRuns({{Digit, 10},
                                                {Capital, 1},
                                                {Filler, 2},
                                                {Digit, 7},
                                                {Filler, 1},
                                                {Digit, 7},
                                                {Filler, 7},
                                                {Digit, 1}});
    return p;
}

const Pattern &Patterns::ptBel1()
{
    static const Pattern p = Pattern::fromRuns({{Capital, 5}, {Digit, 9}, {DigitOrFiller, 16}});
    return p;
}

const Pattern &Patterns::ptBel2()
{
    static const Pattern p = Pattern::fromRuns(
        {{Digit, 7}, {Capital, 1}, {Digit, 7}, {Capital, 3}, {DigitOrFiller, 12}});
    return p;
}

const Pattern &Patterns::ptBel3()
{
    static const Pattern p = Pattern::fromRuns({{CapitalOrFiller, 30}});
    return p;
}

const Pattern &Patterns::ptTd1Line1()
{
    static const Pattern p = Pattern::fromRuns({{Capital, 1},
                                                {CapitalOrFiller, 1},
                                                {Capital, 1},
                                                {CapitalOrFiller, 2},
                                                {AnyOrFiller, 9},
                                                {DigitOrFiller, 1},
                                                {AnyOrFiller, 15}});
    return p;
}

const Pattern &Patterns::ptTd1Line2()
{
    static const Pattern p = Pattern::fromRuns({{Digit, 7},
                                                {CapitalOrFiller, 1},
                                                {Digit, 7},
                                                {Capital, 1},
                                                {CapitalOrFiller, 2},
                                                {AnyOrFiller, 11},
                                                {Digit, 1}});
    return p;
}

const Pattern &Patterns::ptTd2Line1()
{
    static const Pattern p = Pattern::fromRuns(
        {{Capital, 1}, {CapitalOrFiller, 1}, {Capital, 1}, {CapitalOrFiller, 33}});
    return p;
}

const Pattern &Patterns::ptTd2Line2()
{
    static const Pattern p = Pattern::fromRuns({{AnyOrFiller, 9},
                                                {Digit, 1},
                                                {Capital, 1},
                                                {CapitalOrFiller, 2},
                                                {Digit, 7},
                                                {CapitalOrFiller, 1},
                                                {Digit, 7},
                                                {AnyOrFiller, 8}});
    return p;
}
