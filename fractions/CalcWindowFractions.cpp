// CalcWindow's Fractions tab: the page switch and the buttons of its three
// pages; the arithmetic is MixedNumber's, DecimalFraction's and FractionReduction's.
#include "mainwindow/CalcWindow.h"

#include "fractions/DecimalFraction.h"
#include "fractions/FractionReduction.h"
#include "fractions/MixedNumber.h"
#include "platform/Platform.h"

#include <initializer_list>

namespace {

// setText() also moves the cursor and forgets the undo history, so a field
// whose text stays the same is left alone.
void setFieldText(QLineEdit* field, const QString& text)
{
    if (field->text() == text)
        return;
    field->setText(text);
    // setText() leaves the cursor at the end, and a result field would then
    // show only the end of a text wider than itself: not its sign, nor its
    // leading digits.
    if (field->isReadOnly())
        field->setCursorPosition(0);
}

void clearFields(std::initializer_list<QLineEdit*> fields)
{
    for (QLineEdit* field : fields)
        field->clear();
}

void showMessages(const QStringList& messages)
{
    for (const QString& message : messages)
        platform().messageBox(message);
}

}  // namespace

void CalcWindow::PopupMenu1_Change()
{
    FractionPagePanel->setCurrentIndex(PopupMenu1->currentIndex());
}

void CalcWindow::FractionCalculateButton_Action()
{
    QLineEdit* const fields[] = {whole1, numtop1, numbottom1, whole2, numtop2, numbottom2,
                                 ResultWhole, ResultNumTop, ResultNumBottom};
    const MixedNumber::Outcome outcome = MixedNumber::Calculate(
        {whole1->text(), numtop1->text(), numbottom1->text(), whole2->text(), numtop2->text(),
         numbottom2->text(), ResultWhole->text(), ResultNumTop->text(), ResultNumBottom->text()},
        PopupMenu3->currentText());
    showMessages(outcome.messages);
    const MixedNumber::Fields& f = outcome.fields;
    const QString texts[] = {f.whole1, f.numtop1, f.numbottom1, f.whole2, f.numtop2, f.numbottom2,
                             f.ResultWhole, f.ResultNumTop, f.ResultNumBottom};
    for (int i = 0; i < 9; ++i)
        setFieldText(fields[i], texts[i]);
    if (outcome.playResultSound)
        PlayResultSound();
}

void CalcWindow::FractionClearButton_Action()
{
    clearFields({whole1, numtop1, numbottom1, whole2, numtop2, numbottom2, ResultWhole, ResultNumTop, ResultNumBottom});
    PlayClearSound();
}

void CalcWindow::ConvertFractionToDecimalButton_Action()
{
    const DecimalFraction::DecimalOutcome outcome =
        DecimalFraction::ToDecimal({main->text(), topper->text(), bottomer->text(), answerd->text()});
    showMessages(outcome.messages);
    setFieldText(main, outcome.fields.main);
    setFieldText(topper, outcome.fields.topper);
    setFieldText(bottomer, outcome.fields.bottomer);
    setFieldText(answerd, outcome.fields.answerd);
}

void CalcWindow::ClearFractionToDecimalButton_Action()
{
    clearFields({main, topper, bottomer, answerd});
}

void CalcWindow::RoundedBevelButton7_Action()
{
    const DecimalFraction::FractionOutcome outcome =
        DecimalFraction::ToFraction({dec->text(), main2->text(), topnum->text(), bnum->text()});
    showMessages(outcome.messages);
    setFieldText(main2, outcome.fields.main2);
    setFieldText(topnum, outcome.fields.topnum);
    setFieldText(bnum, outcome.fields.bnum);
}

void CalcWindow::RoundedBevelButton8_Action()
{
    clearFields({dec, main2, topnum, bnum});
}

void CalcWindow::reduce()
{
    const FractionReduction::Texts reduced = FractionReduction::Reduce({ResultNumTop->text(), ResultNumBottom->text()});
    setFieldText(ResultNumTop, reduced.numerator);
    setFieldText(ResultNumBottom, reduced.denominator);
}

void CalcWindow::reduction()
{
    const FractionReduction::Texts reduced = FractionReduction::Reduce({topnum->text(), bnum->text()});
    setFieldText(topnum, reduced.numerator);
    setFieldText(bnum, reduced.denominator);
}
