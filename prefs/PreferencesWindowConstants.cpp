// The Constants page: the working list of user constants (ConstantsList) shown
// by name; add, remove, move, change a value, restore the defaults.
#include "prefs/PreferencesWindow.h"

#include "app/GlobalStuff.h"
#include "mainwindow/Controls.h"
#include "platform/PasteSafeLineEdit.h"
#include "platform/Platform.h"
#include "prefs/ConstantsList.h"
#include "prefs/RestoreConstantsConfirmationWindow.h"

#include <QKeyEvent>
#include <algorithm>

namespace {

// Builds a single-line field for a constant's name or value, 165 by 22, with its top given 72
// higher than the page's own origin, the same offset every control on this page uses.
QLineEdit* field(QWidget* page, const char* name, int left, int top)
{
    auto* field = Controls::textField<PasteSafeLineEdit>(page, QString::fromLatin1(name), QRect(left, top - 72, 165, 22), false);
    // Typing stops at this length; ConstantsListBox_Change may widen the limit of the selected
    // constant's value field.
    field->setMaxLength(PreferencesSettings::ConstantTextLength);
    return field;
}

// Buttons share a height of 20 and the 12-point system font; only Defaults is built enabled, and
// the others wait for a selection or for text.
QPushButton* button(QWidget* page, const char* name, const char* caption, int left, int top, int width, bool enabled)
{
    auto* control = Controls::pushButton(page, QString::fromLatin1(name), QString::fromLatin1(caption),
                                         QRect(left, top - 72, width, 20), Controls::fontFor(Controls::systemFamily, 12));
    control->setEnabled(enabled);
    return control;
}

// Labels sit at a fixed left of 12, are 57 wide and are right-aligned, so their text ends just
// before the fields that start at 74 or 76.
QLabel* caption(QWidget* page, const char* name, const char* text, int top)
{
    return Controls::label(page, QString::fromLatin1(name), QString::fromLatin1(text), QRect(12, top - 72, 57, 20),
                           Controls::fontFor(Controls::systemFamily, 12), Qt::AlignRight);
}

// A value the Constants menu could not read, or could read as two numbers,
// stays in its field to be put right; the second case says how.
void refuseValue(const QString& typed)
{
    platform().beep();
    // When the message comes back empty, the beep alone answers.
    const QString message = ConstantsList::TwoReadingsMessage(typed);
    if (!message.isEmpty())
        platform().messageBox(message);
}

// Shown when the list's Add refuses the new constant; the count is decided inside Add, not here.
const QString limitMessage = QStringLiteral(
    "Sorry, but you've reached the maximum allowable number of constants. If you really need more than 200 "
    "constants, please contact Fennwick Software to obtain a free version of Tallymoor that can handle additional "
    "constants.");

}

// Every control is a child of the page, not of its group box. Each group box is made before its
// own controls, so those later siblings are drawn over its frame.
void PreferencesWindow::CreateConstantsPage(QWidget* page)
{
    AddConstantGroupBox = Controls::groupBox(page, QStringLiteral("AddConstantGroupBox"), QStringLiteral("New Constant"),
                                             QRect(16, 257 - 72, 330, 95));
    AddConstantButton = button(page, "AddConstantButton", "Add", 253, 299, 80, false);
    NewMenuItemNameEditField = field(page, "NewMenuItemNameEditField", 74, 283);
    NewMenuItemValueEditField = field(page, "NewMenuItemValueEditField", 74, 314);
    NewMenuItemTextLabel = caption(page, "NewMenuItemTextLabel", "Name:", 282);
    NewMenuItemValueLabel = caption(page, "NewMenuItemValueLabel", "Value:", 313);

    EditConstantsMenuItemGroupBox = Controls::groupBox(page, QStringLiteral("EditConstantsMenuItemGroupBox"),
                                                       QStringLiteral("Constants"), QRect(16, 79 - 72, 330, 170));
    ConstantsListBox = Controls::place<QListWidget>(page, QStringLiteral("ConstantsListBox"), 115, 106 - 72, 225, 95);
    ConstantsListBox->setFont(Controls::fontFor(Controls::systemFamily, 12));
    ConstantsListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    ConstantsListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ConstantsListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ConstantsListBox->setDragEnabled(false);
    RemoveConstantButton = button(page, "RemoveConstantButton", "Remove", 26, 143, 80, false);
    MoveUpButton = button(page, "MoveUpButton", "Up", 26, 111, 80, false);
    MoveDownButton = button(page, "MoveDownButton", "Down", 26, 175, 80, false);
    ConstantValueEditField = field(page, "ConstantValueEditField", 76, 213);
    ChangeValueButton = button(page, "ChangeValueButton", "Change", 255, 213, 80, false);
    ConstantValueLabel = caption(page, "ConstantValueLabel", "Value:", 213);
    RestoreDefaultConstantsButton = button(page, "RestoreDefaultConstantsButton", "Defaults", 133, 365, 100, true);

    // Tab order follows the screen: the list, then the buttons top to bottom (Up at 111, Remove at
    // 143, Down at 175), then the value row, the new-constant row and Defaults.
    setTabOrder(ConstantsListBox, MoveUpButton);
    setTabOrder(MoveUpButton, RemoveConstantButton);
    setTabOrder(RemoveConstantButton, MoveDownButton);
    setTabOrder(MoveDownButton, ConstantValueEditField);
    setTabOrder(ConstantValueEditField, ChangeValueButton);
    setTabOrder(ChangeValueButton, NewMenuItemNameEditField);
    setTabOrder(NewMenuItemNameEditField, NewMenuItemValueEditField);
    setTabOrder(NewMenuItemValueEditField, AddConstantButton);
    setTabOrder(AddConstantButton, RestoreDefaultConstantsButton);

    connect(AddConstantButton, &QPushButton::clicked, this, [this] { AddConstantButton_Action(); });
    // Either field's edit re-checks whether Add may be pressed.
    connect(NewMenuItemNameEditField, &QLineEdit::textChanged, this, [this] { AddConstantEnable(); });
    connect(NewMenuItemValueEditField, &QLineEdit::textChanged, this, [this] { AddConstantEnable(); });
    connect(ConstantsListBox, &QListWidget::itemSelectionChanged, this, [this] { ConstantsListBox_Change(); });
    connect(RemoveConstantButton, &QPushButton::clicked, this, [this] { RemoveConstantButton_Action(); });
    connect(MoveUpButton, &QPushButton::clicked, this, [this] { MoveUpButton_Action(); });
    connect(MoveDownButton, &QPushButton::clicked, this, [this] { MoveDownButton_Action(); });
    connect(ChangeValueButton, &QPushButton::clicked, this, [this] { ChangeValueButton_Action(); });
    connect(RestoreDefaultConstantsButton, &QPushButton::clicked, this, [this] { RestoreDefaultConstantsButton_Action(); });
    // Routes the value field's key presses through eventFilter, which arms Change.
    ConstantValueEditField->installEventFilter(this);
}

ConstantsList PreferencesWindow::Constants() const
{
    // Each handler builds its own list over the name and value arrays and count in GlobalStuff.
    // After an edit, UpdateConstantsList reads a fresh one to refill the list box.
    return ConstantsList(GlobalStuff::ConstantName, GlobalStuff::ConstantValue, GlobalStuff::AlteredNumberOfConstants);
}

int PreferencesWindow::ListIndex() const
{
    const QList<QListWidgetItem*> selected = ConstantsListBox->selectedItems();
    // The list box allows one selection, so the first selected item is the only one. The result is
    // -1 when nothing is selected, and that -1 reaches Remove, MoveUp, MoveDown and Change
    // unchecked; their result decides whether the window updates.
    return selected.isEmpty() ? -1 : ConstantsListBox->row(selected.first());
}

bool PreferencesWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Any key in the value field, before it reaches the field, offers "Change"
    // for the selected constant.
    if (watched == ConstantValueEditField && event->type() == QEvent::KeyPress && ListIndex() >= 0)
        ChangeValueButton->setEnabled(true);
    // For a plain widget the base returns false, so the key still goes on to the field.
    return QWidget::eventFilter(watched, event);
}

void PreferencesWindow::AddConstantButton_Action()
{
    // The typed value is converted before anything is stored; a refused value stays in its field.
    // The name is not checked here: Add is enabled only while both fields hold text.
    const std::optional<QString> value = ConstantsList::StoredValue(NewMenuItemValueEditField->text());
    if (!value) {
        refuseValue(NewMenuItemValueEditField->text());
        return;
    }
    ConstantsList list = Constants();
    if (!list.Add(NewMenuItemNameEditField->text(), *value)) {
        platform().beep();
        platform().messageBox(limitMessage);
        return;
    }
    UpdateConstantsList();
    // The new constant is the last row; after the list holds 12 names, that is row 11.
    const int last = ConstantsListBox->count() - 1;
    ConstantsListBox->scrollToItem(ConstantsListBox->item(last));
    // Selecting the row fires ConstantsListBox_Change, which fills the value field and enables
    // Remove, Up and Down.
    ConstantsListBox->setCurrentRow(last);
    ConstantValueEditField->setText(list.Value(last));
    // Clearing both fields fires AddConstantEnable, which turns Add off again.
    NewMenuItemNameEditField->clear();
    NewMenuItemValueEditField->clear();
}

void PreferencesWindow::AddConstantEnable()
{
    // Any text counts, spaces included.
    AddConstantButton->setEnabled(!NewMenuItemNameEditField->text().isEmpty()
                                  && !NewMenuItemValueEditField->text().isEmpty());
}

void PreferencesWindow::ConstantsListBox_Change()
{
    const int i = ListIndex();
    // The selection is empty while UpdateConstantsList clears the box; the buttons are then left
    // as they were.
    if (i < 0)
        return;
    // A longer value from the file shows whole, so that "Change" keeps it.
    const QString value = Constants().Value(i);
    // With a limit of 30 and a stored value of 42 characters, the field takes 42; a later value of
    // 10 sets it back to 30.
    ConstantValueEditField->setMaxLength(std::max(PreferencesSettings::ConstantTextLength, int(value.size())));
    ConstantValueEditField->setText(value);
    RemoveConstantButton->setEnabled(true);
    MoveUpButton->setEnabled(true);
    MoveDownButton->setEnabled(true);
}

void PreferencesWindow::RemoveConstantButton_Action()
{
    // Remove is off before the attempt, so it stays off whether or not the list agrees, until a
    // row is selected again.
    RemoveConstantButton->setEnabled(false);
    ConstantsList list = Constants();
    if (!list.Remove(ListIndex()))
        return;
    ConstantValueEditField->clear();
    UpdateConstantsList();
}

void PreferencesWindow::MoveUpButton_Action()
{
    MoveUpButton->setEnabled(false);
    // The row is read before the rebuild, which clears the selection. If row 3 moves, row 2 is
    // then selected, and that selection re-enables the buttons.
    const int i = ListIndex();
    ConstantsList list = Constants();
    // When the list refuses the move, Up just stays disabled.
    if (!list.MoveUp(i))
        return;
    UpdateConstantsList();
    ConstantsListBox->setCurrentRow(i - 1);
}

void PreferencesWindow::MoveDownButton_Action()
{
    MoveDownButton->setEnabled(false);
    // Row 3 moving down ends with row 4 selected; a refused move leaves Down disabled.
    const int i = ListIndex();
    ConstantsList list = Constants();
    if (!list.MoveDown(i))
        return;
    UpdateConstantsList();
    ConstantsListBox->setCurrentRow(i + 1);
}

void PreferencesWindow::ChangeValueButton_Action()
{
    const std::optional<QString> value = ConstantsList::StoredValue(ConstantValueEditField->text());
    if (!value) {
        refuseValue(ConstantValueEditField->text());
        return;
    }
    ConstantsList list = Constants();
    if (list.Change(ListIndex(), *value))
        ConstantValueEditField->setText(*value);
    // Reached only with a readable value; a refused value leaves Change enabled so the corrected
    // text can be tried again.
    ChangeValueButton->setEnabled(false);
}

void PreferencesWindow::RestoreDefaultConstantsButton_Action()
{
    // Only asks for confirmation; the restoring happens in the confirmation window.
    RestoreConstantsConfirmationWindow::instance(this).ShowWithin();
}

void PreferencesWindow::UpdateConstantsList()
{
    // Clearing fires the selection change with no row, which ConstantsListBox_Change ignores.
    ConstantsListBox->clear();
    const ConstantsList list = Constants();
    // Two of the default names run wider than the list in the desktop's font:
    // a name that does is drawn smaller.
    for (int i = 0; i < list.Count(); ++i)
        Controls::FitTextToWidth(new QListWidgetItem(list.Name(i), ConstantsListBox), 12, 9);
}

void PreferencesWindow::HelptagsEnabled(bool enable)
{
    struct Tag {
        QWidget* control;
        const char* text;
    };
    const Tag tags[] = {
        {RestoreDefaultConstantsButton,
         "Restore Default Values. Press this button to revert all constants to their default values."},
        {NewMenuItemNameEditField,
         "Enter the name for the new constant here. This name will appear in the Constants menu."},
        {NewMenuItemValueEditField, "Enter the value for the new constant here."},
        {AddConstantButton,
         "Add Constant. Press this button to add the new constant to the list above. You must first enter a name and "
         "value for the new constant in the boxes on the left."},
        {ConstantValueEditField,
         "This is the value of the selected constant. To change it, replace this box with the new desired value and "
         "press the Change button."},
        {ChangeValueButton, "Change Constant Value. Press this button to save changes to the selected constant."},
        {ConstantsListBox,
         "List of constants. Select a constant to remove, edit, or reposition, then press the appropriate button."},
        {MoveDownButton, "Move the selected constant down one position."},
        {MoveUpButton, "Move the selected constant up one position."},
        {RemoveConstantButton, "Remove the selected constant from the list."},
    };
    // An empty string removes the tip. The General page's help-tags box calls this with its new
    // state, covering every button, field and the list on this page.
    for (const Tag& tag : tags)
        tag.control->setToolTip(enable ? QString::fromUtf8(tag.text) : QString());
}
