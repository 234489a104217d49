#include "support/TextWhole.h"

#include "mainwindow/BevelButton.h"
#include "mainwindow/Controls.h"
#include "prefs/PrefToolbarButton.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace TextWhole {

namespace {

// What a line of text in the font covers where it lands in `room` with the
// alignment: across, the advance of its characters; up and down, their ink,
// from the baseline of the line box that the alignment places.
QRect lineRect(const QFontMetrics& metrics, const QString& text, Qt::Alignment alignment, QRect room)
{
    const QRect box = QStyle::alignedRect(Qt::LeftToRight, alignment,
                                          QSize(metrics.horizontalAdvance(text), metrics.height()), room);
    const QRect ink = metrics.tightBoundingRect(text);
    return {box.left(), box.top() + metrics.ascent() + ink.top(), box.width(), ink.height()};
}

// A sibling drawn above the control that hides what it covers.
bool hidesWhatItCovers(const QWidget* w)
{
    return w->autoFillBackground() || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
        || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

// What hides part of `text` (given in the control's coordinates), or "".
QString coveredBy(const QWidget* control, QRect text)
{
    const QWidget* parent = control->parentWidget();
    if (!parent)
        return {};
    const QRect onParent = text.translated(control->pos());
    bool above = false;
    for (const QObject* child : parent->children()) {
        if (child == control) {
            above = true;
            continue;
        }
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (above && sibling && sibling->isVisible() && hidesWhatItCovers(sibling)
            && sibling->geometry().intersects(onParent))
            return sibling->objectName();
    }
    return {};
}

// A line of text, the room its control gives it, and where it is drawn.
struct Placed {
    QString text;
    QRect room;
    QRect drawn;
};

QString describe(const Placed& line)
{
    return QString("\"%1\" needs %2 x %3 px at (%4, %5), has %6 x %7 at (%8, %9)")
        .arg(line.text)
        .arg(line.drawn.width())
        .arg(line.drawn.height())
        .arg(line.drawn.x())
        .arg(line.drawn.y())
        .arg(line.room.width())
        .arg(line.room.height())
        .arg(line.room.x())
        .arg(line.room.y());
}

Placed placed(const QLabel* label)
{
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    const QString text = label->text();
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        // Laid out as the label lays it out: its own document, without margin.
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        if (label->wordWrap())
            document.setTextWidth(room.width());
        const QSize size(qCeil(label->wordWrap() ? document.size().width() : document.idealWidth()),
                         qCeil(document.size().height()));
        return {document.toPlainText(), room,
                QStyle::alignedRect(Qt::LeftToRight, label->alignment(), size, room)};
    }
    if (label->wordWrap())
        return {text, room, metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, text)};
    return {text, room, lineRect(metrics, text, label->alignment(), room)};
}

Placed placed(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    Qt::Alignment alignment = Qt::AlignCenter;
    if (qobject_cast<const QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents, alignment = Qt::AlignLeft | Qt::AlignVCenter;
    else if (qobject_cast<const QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents, alignment = Qt::AlignLeft | Qt::AlignVCenter;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    return {option.text, room, lineRect(button->fontMetrics(), option.text, alignment, room)};
}

Placed placed(const QGroupBox* box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = box->alignment();
    const QRect room = box->style()
                           ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box)
                           .intersected(box->rect());
    return {option.text, room, lineRect(box->fontMetrics(), option.text, Qt::AlignLeft | Qt::AlignVCenter, room)};
}

QRect lineEditRoom(const QLineEdit* field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->contentsRect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    // QLineEdit keeps two pixels free on either side of its text.
    return field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).adjusted(2, 0, -2, 0);
}

Placed placed(const QLineEdit* field)
{
    const QRect room = lineEditRoom(field);
    return {field->text(), room,
            lineRect(field->fontMetrics(), field->text(), field->alignment() | Qt::AlignVCenter, room)};
}

// A key draws its caption centred in its caption area, inside its one-pixel
// border, and beside its picture, apart from it.
QString fault(const BevelButton* key)
{
    const QRect face = key->rect().adjusted(1, 1, -1, -1);
    const bool pictureShows = !key->picture().isNull();
    if (pictureShows && !face.contains(key->pictureRect()))
        return QString("picture at (%1, %2) size %3 x %4 leaves the face")
            .arg(key->pictureRect().x())
            .arg(key->pictureRect().y())
            .arg(key->pictureRect().width())
            .arg(key->pictureRect().height());
    const bool captionShows =
        !key->text().isEmpty() && !(pictureShows && key->picturePlacement() == BevelButton::PictureAsCaption);
    if (!captionShows)
        return {};
    const Placed line{key->text(), face,
                      lineRect(key->fontMetrics(), key->text(), Qt::AlignCenter, key->captionRect())};
    if (!face.contains(line.drawn))
        return describe(line);
    // Touching, the two read as one glyph: a pixel must part them.
    if (pictureShows && line.drawn.adjusted(-1, -1, 1, 1).intersects(key->pictureRect()))
        return QString("\"%1\" at (%2, %3) size %4 x %5 runs into the picture at (%6, %7)")
            .arg(line.text)
            .arg(line.drawn.x())
            .arg(line.drawn.y())
            .arg(line.drawn.width())
            .arg(line.drawn.height())
            .arg(key->pictureRect().x())
            .arg(key->pictureRect().y());
    return {};
}

// The preferences toolbar's buttons draw their caption centred on a baseline
// 9 pixels above their bottom edge, above a line in their last pixel row.
QString fault(const PrefToolbarButton* button)
{
    const QFontMetrics metrics(Controls::fontFor(Controls::systemFamily, 11));
    const int width = metrics.horizontalAdvance(button->caption);
    const int baseline = button->height() - 9;
    const QRect ink = metrics.tightBoundingRect(button->caption);
    const QRect drawn((button->width() - width) / 2, baseline + ink.top(), width, ink.height());
    const QRect room = button->rect().adjusted(0, 0, 0, -1);
    if (!room.contains(drawn))
        return describe({button->caption, room, drawn});
    return {};
}

// Why a tab bar does not show each tab's caption whole, or "".
QString fault(const QTabBar* bar)
{
    for (int i = 0; i < bar->count(); ++i) {
        QStyleOptionTab option;
        option.initFrom(bar);
        option.rect = bar->tabRect(i);
        option.text = bar->tabText(i);
        option.shape = bar->shape();
        option.documentMode = bar->documentMode();
        const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        const Placed line{option.text, room, lineRect(bar->fontMetrics(), option.text, Qt::AlignCenter, room)};
        if (!room.contains(line.drawn) || !bar->rect().contains(line.drawn))
            return "tab " + describe(line);
    }
    return {};
}

// Why a pop-up menu does not show each of its items whole, or "".
QString fault(const QComboBox* popup, bool commandMenu)
{
    QStyleOptionComboBox option;
    option.initFrom(popup);
    const QRect room =
        popup->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popup);
    if (room.height() < popup->fontMetrics().height())
        return QString("items need %1 px high, have %2").arg(popup->fontMetrics().height()).arg(room.height());
    // The closed menu shows one item; the open list is made as wide as its
    // widest item.
    for (int i = 0; i < (commandMenu ? qMin(1, popup->count()) : popup->count()); ++i) {
        const int width = popup->fontMetrics().horizontalAdvance(popup->itemText(i));
        if (width > room.width())
            return QString("item \"%1\" needs %2 px, has %3").arg(popup->itemText(i)).arg(width).arg(room.width());
    }
    return {};
}

// Why a list does not show each of its rows whole, or "".
QString fault(const QListView* list)
{
    const QAbstractItemModel* model = list->model();
    if (!model)
        return {};
    // Item views keep a focus frame's margin and a pixel free beside the text.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const QRect viewport = list->viewport()->rect();
    const bool scrolls = list->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const QString text = index.data(Qt::DisplayRole).toString();
        const QVariant font = index.data(Qt::FontRole);
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : list->font());
        const QRect item = list->visualRect(index);
        // A row scrolled out of view still has the viewport's width.
        QRect room = item.adjusted(margin, 0, -margin, 0);
        room.setRight(qMin(room.right(), viewport.right() - margin));
        const Placed line{text, room, lineRect(metrics, text, Qt::AlignLeft | Qt::AlignVCenter, room)};
        if (line.drawn.width() > room.width() || (!scrolls && !viewport.contains(line.drawn))
            || line.drawn.top() < room.top() || line.drawn.bottom() > room.bottom())
            return "row " + describe(line);
    }
    return {};
}

// Why a text area does not show every line whole, or "". A line wider than the
// area is cut (or, where it wraps, breaks the text's columns) unless the area
// scrolls sideways; the lines must fit its height.
QString fault(const QAbstractScrollArea* area, const QTextDocument* document)
{
    const QFontMetrics metrics(document->defaultFont());
    const int margin = int(document->documentMargin());
    // The margin below the last line is blank: the line above it shows whole.
    const QRect room = area->viewport()->rect().adjusted(margin, margin, -margin, 0);
    const QString text = document->toPlainText();
    const QStringList lines = text.split(QRegularExpression("[\n\r\u2029\u2028]"));
    if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOn)
        for (const QString& line : lines)
            if (metrics.horizontalAdvance(line) > room.width())
                return QString("line \"%1\" needs %2 px, has %3")
                    .arg(line)
                    .arg(metrics.horizontalAdvance(line))
                    .arg(room.width());
    if (lines.size() * metrics.lineSpacing() > room.height())
        return QString("%1 lines need %2 px, have %3")
            .arg(lines.size())
            .arg(lines.size() * metrics.lineSpacing())
            .arg(room.height());
    return {};
}

// Why a text area whose lines wrap, and which has no scroll bar, does not show
// its wrapped text whole, or "".
QString wrappedFault(const QPlainTextEdit* area)
{
    const QTextDocument* document = area->document();
    const int margin = int(document->documentMargin());
    const QRect room = area->viewport()->rect().adjusted(margin, margin, -margin, 0);
    qreal height = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        height += document->documentLayout()->blockBoundingRect(block).height();
    if (height > room.height())
        return QString("the wrapped text needs %1 px, has %2").arg(height).arg(room.height());
    return {};
}

QString fault(const QPlainTextEdit* area)
{
    if (area->lineWrapMode() != QPlainTextEdit::NoWrap && area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        return wrappedFault(area);
    return fault(area, area->document());
}

}  // namespace

QString Fault(const QWidget* control)
{
    Placed line;
    if (const auto* label = qobject_cast<const QLabel*>(control))
        line = placed(label);
    else if (const auto* key = qobject_cast<const BevelButton*>(control))
        return fault(key);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        line = placed(button);
    else if (const auto* box = qobject_cast<const QGroupBox*>(control))
        line = placed(box);
    else if (const auto* field = qobject_cast<const QLineEdit*>(control))
        line = placed(field);
    else if (const auto* popup = qobject_cast<const QComboBox*>(control))
        return fault(popup, false);
    else if (const auto* area = qobject_cast<const QPlainTextEdit*>(control))
        return fault(area);
    else if (const auto* edit = qobject_cast<const QTextEdit*>(control))
        return fault(edit, edit->document());
    else if (const auto* list = qobject_cast<const QListView*>(control))
        return fault(list);
    else if (const auto* bar = qobject_cast<const QTabBar*>(control))
        return fault(bar);
    else if (const auto* toolbarButton = qobject_cast<const PrefToolbarButton*>(control))
        return fault(toolbarButton);
    if (line.text.isEmpty())
        return {};
    if (!line.room.contains(line.drawn) || !control->rect().contains(line.drawn))
        return describe(line);
    if (const QString cover = coveredBy(control, line.drawn); !cover.isEmpty())
        return QString("\"%1\" is partly under %2").arg(line.text, cover);
    return {};
}

QString StartFault(const QWidget* control)
{
    const auto* field = qobject_cast<const QLineEdit*>(control);
    if (!field)
        return Fault(control);
    const Placed line = placed(field);
    if (line.text.isEmpty())
        return {};
    if (line.drawn.height() > line.room.height())
        return describe(line);
    // What a user types may run past an input field's end; a result shows its start.
    if (!field->isReadOnly() || line.drawn.width() <= line.room.width())
        return {};
    // The field settles what it shows when it is drawn.
    auto* shown = const_cast<QLineEdit*>(field);
    shown->grab();
    if (shown->cursorPositionAt(QPoint(line.room.left(), line.room.center().y())) != 0)
        return QString("\"%1\" is wider than the field, which does not show its first character").arg(line.text);
    return {};
}

// Whether the control shows a text of its own (not only its children's).
static bool showsText(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return !label->text().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return !button->text().isEmpty();
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return !box->title().isEmpty();
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control)
        || qobject_cast<const QAbstractScrollArea*>(control) || qobject_cast<const PrefToolbarButton*>(control);
}

QStringList NotWhole(const QWidget* top, const Unbounded& unbounded)
{
    QStringList faults;
    // Measured as drawn: a control may fit its text when it is first drawn.
    if (top->isVisible())
        const_cast<QWidget*>(top)->grab();
    for (const QWidget* control : top->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(top))
            continue;
        // A control wholly outside the window's present size is not seen;
        // one that lies across its edge is cut by it.
        const QRect onTop(control->mapTo(top, QPoint(0, 0)), control->size());
        if (!onTop.intersects(top->rect()))
            continue;
        if (showsText(control) && !top->rect().contains(onTop)) {
            faults << QString("%1: at (%2, %3) size %4 x %5 crosses the edge of the window, %6 x %7")
                          .arg(control->objectName())
                          .arg(onTop.x())
                          .arg(onTop.y())
                          .arg(onTop.width())
                          .arg(onTop.height())
                          .arg(top->width())
                          .arg(top->height());
            continue;
        }
        QString why;
        if (unbounded.fromStart.contains(control->objectName()))
            why = StartFault(control);
        else if (const auto* popup = qobject_cast<const QComboBox*>(control))
            why = fault(popup, unbounded.commandMenus.contains(popup->objectName()));
        else
            why = Fault(control);
        if (!why.isEmpty())
            faults << control->objectName() + ": " + why;
    }
    return faults;
}

}
