/*
 * Tests the calculator engine by running one-line scripts and comparing everything it reports
 * against expected event strings. runScript gives each callback of a fresh CalculatorEngine a hook
 * that appends a tagged entry to a list, then sets the source, runs it and returns the list, so
 * each case checks the whole sequence of prints, inputs and errors. Most cases wrap an expression
 * in "Print Str(...)" and expect either one print line or one compile error. Expected irrational
 * results are computed with the std math functions and formatted through NumberText::Str, so they
 * do not depend on exact digits.
 */
#include "engine/CalculatorEngine.h"
#include "engine/NumberText.h"

#include <QLocale>
#include <QtTest>

#include <cmath>

namespace {

// Everything the interpreter reported during one Run, in order.
QStringList runScript(const QString& source)
{
    QStringList events;
    CalculatorEngine engine;
    // The hooks capture events by reference, so they must only be called during Run below, while
    // the local list still exists.
    engine.Print = [&](const QString& text) { events << "print " + text; };
    // Input is recorded and answered with an empty string, so a script that asks for input would
    // show up as an extra "input" event.
    engine.Input = [&](const QString&) { events << "input"; return QString(); };
    // Error hooks drop their position and message arguments, so cases compare only the kind of
    // failure, not its wording.
    engine.CompilerError = [&](int, int, const QString&) { events << "compile error"; };
    engine.RuntimeError = [&](int, const QString&) { events << "runtime error"; };
    engine.Source = source;
    engine.Run();
    return events;
}

// Uses the same formatter as the engine's Str output, so a case compares text produced the same
// way on both sides.
QString printed(double value) { return "print " + NumberText::Str(value); }

}

class TestCalculatorEngine : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function, so the German default locale set by the separator test
    // cannot leak into the next one.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void expressionsPrintTheirValue_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("placeholder example") << "4*((2+3)-tan(2))" << printed(4 * ((2 + 3) - std::tan(2.0)));
        QTest::newRow("abs") << "abs(-2.5)" << "print 2.5";
        QTest::newRow("acos") << "acos(0.5)" << printed(std::acos(0.5));
        QTest::newRow("asin") << "asin(1)" << printed(std::asin(1.0));
        QTest::newRow("atan") << "atan(1)" << printed(std::atan(1.0));
        QTest::newRow("atan2 takes y first") << "atan2(1, -1)" << printed(std::atan2(1.0, -1.0));
        QTest::newRow("ceil") << "ceil(-2.5)" << "print -2";
        QTest::newRow("cos in radians") << "cos(0)" << "print 1";
        QTest::newRow("exp") << "exp(1)" << printed(std::exp(1.0));
        QTest::newRow("floor") << "floor(-2.5)" << "print -3";
        QTest::newRow("log is natural") << "log(100)" << printed(std::log(100.0));
        QTest::newRow("max") << "max(2,3)" << "print 3";
        QTest::newRow("min") << "min(2,3)" << "print 2";
        QTest::newRow("pow") << "pow(2,10)" << "print 1024";
        // round(2.5) is 3 and round(-2.5) is -3, so 3 + (-3)*10 gives -27; rounding half to even
        // would give 2 + (-2)*10 = -18 instead.
        QTest::newRow("round half away from zero") << "round(2.5)+round(-2.5)*10" << "print -27";
        QTest::newRow("sin in radians") << "sin(1)" << printed(std::sin(1.0));
        QTest::newRow("sqrt") << "sqrt(2)" << printed(std::sqrt(2.0));
        QTest::newRow("tan") << "tan(2)" << printed(std::tan(2.0));
        QTest::newRow("product before sum") << "2+3*4" << "print 14";
        QTest::newRow("parentheses first") << "(2+3)*4" << "print 20";
        QTest::newRow("left to right") << "8/2/2-1-1" << "print 0";
        QTest::newRow("power before product") << "2*3^2" << "print 18";
        // The power binds tighter than the sign, so this reads as -(2^2) = -4 rather than (-2)^2 =
        // 4.
        QTest::newRow("power before unary minus") << "-2^2" << "print -4";
        QTest::newRow("unary minus") << "3*-(2+3)" << "print -15";
        QTest::newRow("blanks") << " 1 + 2 " << "print 3";
        QTest::newRow("double minus") << "--6" << "print 6";
        QTest::newRow("double minus after an operator") << "2*--3" << "print 6";
        QTest::newRow("double minus after a parenthesis") << "(--2)" << "print 2";
        QTest::newRow("double minus after a plus") << "1+--2" << "print 3";
        QTest::newRow("minus minus") << "3--2" << "print 5";
        QTest::newRow("minus of a negated group") << "-(-6)" << "print 6";
        QTest::newRow("three minus signs") << "---6" << "print -6";
        QTest::newRow("mixed signs with blanks") << "+ - + -6" << "print 6";
        // The first minus is binary and the next two are signs on 2, so this is 3 - (--2) = 3 - 2
        // = 1.
        QTest::newRow("signs after a binary minus") << "3---2" << "print 1";
        QTest::newRow("signs after a comparison") << "1<--2" << "print 1";
        QTest::newRow("signs before a power") << "--2^2" << "print 4";
        // The minus after e belongs to the literal 2e-1 = 0.2, and the rest is 0.2 - (-1) = 1.2.
        QTest::newRow("exponent sign then a binary minus") << "2e-1--1" << "print 1.2";
        QTest::newRow("signs in a function's argument") << "max(--1,-+-2)" << "print 2";
        QTest::newRow("signs without an operand") << "2*--" << "compile error";
        QTest::newRow("exponent literal") << "1.5e20*1" << "print 1.5e+20";
        QTest::newRow("binary noise rounded off") << "0.1+0.2" << "print 0.3";
        QTest::newRow("real digits kept") << "5/3" << "print 1.6666666666666667";
        QTest::newRow("division by zero") << "1/0" << "print INF";
        QTest::newRow("literal beyond the range is infinite") << "1e400" << "print INF";
        // 2e308 is already infinite as a literal, so INF - 1e308 stays INF even though the true
        // difference fits in a double.
        QTest::newRow("overflowing literal in a sum") << "2e308-1e308" << "print INF";
        QTest::newRow("negative literal beyond the range") << "-1e400" << "print -INF";
        QTest::newRow("literal below the range is 0") << "1e-400" << "print 0";
        QTest::newRow("overflow by a power") << "10^400" << "print INF";
        QTest::newRow("literal with a leading point") << ".5+5." << "print 5.5";
        QTest::newRow("domain error") << "sqrt(-1)" << "print NAN";
        QTest::newRow("closing before opening") << ")(" << "compile error";
        QTest::newRow("empty expression") << "" << "compile error";
        QTest::newRow("missing operand") << "2+" << "compile error";
        QTest::newRow("two numbers") << "1 2" << "compile error";
        QTest::newRow("unknown function") << "foo(1)" << "compile error";
        QTest::newRow("unknown name") << "x+1" << "compile error";
        QTest::newRow("library constant") << "_pi" << "compile error";
        QTest::newRow("library function") << "sinh(1)" << "compile error";
        QTest::newRow("capitalised name") << "Sin(1)" << "compile error";
        QTest::newRow("comma is no decimal point") << "2,5" << "compile error";
        QTest::newRow("too few arguments") << "max(1)" << "compile error";
        QTest::newRow("too many arguments") << "pow(1,2,3)" << "compile error";
        QTest::newRow("text result") << "\"abc\"" << "compile error";
        // The expression closes the Str call early and appends statements, which must be rejected
        // as a whole rather than run.
        QTest::newRow("statement smuggled in") << "1) : Beep : Print Str(2" << "compile error";
    }
    void expressionsPrintTheirValue()
    {
        QFETCH(QString, expression);
        QFETCH(QString, outcome);
        // Exactly one event is expected, so a print followed by an error, or two prints, fails the
        // case.
        QCOMPARE(runScript("Print Str(" + expression + ")"), QStringList{outcome});
    }

    void printedTextUsesTheLocaleSeparator()
    {
        // The German locale uses a comma as its decimal separator, so 5/2 = 2.5 prints as "2,5",
        // even though a comma in the input is rejected.
        QLocale::setDefault(QLocale("de_DE"));
        QCOMPARE(runScript("Print Str(5/2)"), QStringList{"print 2,5"});
    }

    void onlyThePrintStatementRuns_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("keywords in any case") << "print str(2)" << QStringList{"print 2"};
        QTest::newRow("print without str") << "Print 1" << QStringList{"compile error"};
        QTest::newRow("other statement") << "Beep" << QStringList{"compile error"};
        QTest::newRow("statement after print") << "Print Str(1) : Quit" << QStringList{"compile error"};
        // An empty script reports nothing at all, while an empty expression inside Str is a
        // compile error.
        QTest::newRow("empty source runs nothing") << "" << QStringList{};
    }
    void onlyThePrintStatementRuns()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, events);
        QCOMPARE(runScript(source), events);
    }
};

QTEST_GUILESS_MAIN(TestCalculatorEngine)
#include "tst_calculatorengine.moc"
