#pragma once

// Near-equality checks for Qt Test. Where QVERIFY(std::abs(a - b) < tol) only
// says "returned FALSE", these give the actual and expected values, their
// difference and the tolerance, to 17 significant digits so that two doubles
// that print alike still show where they part.
//
//   VERIFY_NEAR(actual, expected, tolerance)      |actual - expected| <= tolerance
//   VERIFY_NEAR2(actual, expected, tolerance, context)   the same, saying where
//   VERIFY_NEAR_RELATIVE(actual, expected, relative)
//                                  |actual - expected| <= relative * |expected|
//
// Points (QPointF) are compared coordinate by coordinate. A NaN never passes.
// Like QVERIFY, a failure ends the test function. Qt Core and Qt Test only, so
// that core tests can use it without a display.

#include <QPointF>
#include <QString>
#include <QTest>
#include <cmath>

namespace vortilo::testing::nearcheck {

inline QString digits(double v) { return QString::number(v, 'g', 17); }

inline QString digits(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(digits(p.x()), digits(p.y()));
}

inline bool within(double actual, double expected, double tolerance)
{
    return std::abs(actual - expected) <= tolerance;
}

inline bool within(QPointF actual, QPointF expected, double tolerance)
{
    return within(actual.x(), expected.x(), tolerance) &&
           within(actual.y(), expected.y(), tolerance);
}

template <class T>
bool verify(const T& actual, const T& expected, double tolerance, const QString& toleranceText,
            const char* actualText, const char* expectedText, const QString& context,
            const char* file, int line)
{
    if (within(actual, expected, tolerance)) return true;
    QString message = QStringLiteral("'%1' is not near '%2'")
                          .arg(QString::fromUtf8(actualText), QString::fromUtf8(expectedText));
    if (!context.isEmpty()) message += QStringLiteral(" (%1)").arg(context);
    message += QStringLiteral(
                   "\n   Actual:     %1\n   Expected:   %2\n   Difference: %3"
                   "\n   Tolerance:  %4")
                   .arg(digits(actual), digits(expected), digits(actual - expected), toleranceText);
    QTest::qFail(message.toUtf8().constData(), file, line);
    return false;
}

inline bool absolute(double actual, double expected, double tolerance, const char* actualText,
                     const char* expectedText, const QString& context, const char* file, int line)
{
    return verify(actual, expected, tolerance, digits(tolerance), actualText, expectedText, context,
                  file, line);
}

inline bool absolute(QPointF actual, QPointF expected, double tolerance, const char* actualText,
                     const char* expectedText, const QString& context, const char* file, int line)
{
    return verify(actual, expected, tolerance, digits(tolerance) + QStringLiteral(" on each axis"),
                  actualText, expectedText, context, file, line);
}

inline bool relative(double actual, double expected, double relativeTolerance,
                     const char* actualText, const char* expectedText, const char* file, int line)
{
    const double tolerance = relativeTolerance * std::abs(expected);
    return verify(
        actual, expected, tolerance,
        QStringLiteral("%1 (%2 of |expected|)").arg(digits(tolerance), digits(relativeTolerance)),
        actualText, expectedText, QString(), file, line);
}

}  // namespace vortilo::testing::nearcheck

#define VERIFY_NEAR(actual, expected, tolerance)                                                 \
    do {                                                                                         \
        if (!::vortilo::testing::nearcheck::absolute((actual), (expected), (tolerance), #actual, \
                                                     #expected, QString(), __FILE__, __LINE__))  \
            return;                                                                              \
    } while (false)

#define VERIFY_NEAR2(actual, expected, tolerance, context)                                       \
    do {                                                                                         \
        if (!::vortilo::testing::nearcheck::absolute((actual), (expected), (tolerance), #actual, \
                                                     #expected, QString(context), __FILE__,      \
                                                     __LINE__))                                  \
            return;                                                                              \
    } while (false)

#define VERIFY_NEAR_RELATIVE(actual, expected, relativeTolerance)                               \
    do {                                                                                        \
        if (!::vortilo::testing::nearcheck::relative((actual), (expected), (relativeTolerance), \
                                                     #actual, #expected, __FILE__, __LINE__))   \
            return;                                                                             \
    } while (false)
