#pragma once

#include <QString>
#include <exception>

namespace values {

// A failed conversion; the program reports it and ends.
class RuntimeError : public std::exception
{
public:
    enum Code { Overflow = 6, TypeMismatch = 13 };

    explicit RuntimeError(Code code) : m_code(code) {}
    Code code() const { return m_code; }
    QString message() const;
    const char *what() const noexcept override;

private:
    Code m_code;
};

// Upper case of Latin and Cyrillic letters; every other code unit is kept, so the length never changes.
QString upperCase(const QString &text);

// Equal length and equal code units: no normalisation, no locale.
bool sameText(const QString &a, const QString &b);

// A caption read as a number: blanks around it, an optional sign, digits with an optional
// fraction and exponent. Anything else is a type mismatch.
double toNumber(const QString &text);

// Decimal digits with no sign for whole non-negative numbers, no fraction, no blank.
QString decimalText(double number);

// A signed 16-bit whole number; fractions round half to even, as such conversions always have.
qint16 toInt16(const QString &text);

} // namespace values
