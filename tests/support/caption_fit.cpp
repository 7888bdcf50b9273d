/*
 * Walks every visible control of a shown window and reports layout faults as text lines. For each
 * label, button, group box and non-editable drop-down list it builds a Caption: the rectangle the
 * style gives the text, the size the text needs at the control's font, and where it is drawn.
 * captions_that_do_not_fit then runs four passes in order: size, pairwise overlap in window
 * coordinates, controls reaching past the client area, and framed controls whose edges are missing
 * from a grab of the window. Controls under a scroll area or drop-down list are skipped by the
 * last two passes.
 */
#include "caption_fit.h"

#include "platform/ui/whole_frame.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <optional>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <cstdlib>

namespace sv::test {

namespace {

// One caption as the window draws it: the room its control gives the text
// and the text's own size, both in the control's coordinates.
struct Caption {
  // Not owned; points at the measured control, which must outlive the Caption.
  QWidget* control = nullptr;
  QString text;
  // In the control's coordinates; for group boxes it spans the whole box width from x = 0.
  QRect room;
  QSize need;
  // Also in the control's coordinates; on_window maps it onto the window.
  QRect drawn;  // where it shows, for the overlap check
};

QString control_name(const QWidget* w) {
  return w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
}

// Line breaks in the text become spaces so each fault stays on one line.
QString describe(const Caption& c) {
  return QStringLiteral("%1 \"%2\"").arg(control_name(c.control), QString(c.text).replace(u'\n', u' '));
}

// A negative indent leaves it to the label: half an 'x' when it has a frame, none otherwise.
int label_indent(const QLabel* label, const QFontMetrics& fm) {
  if (label->indent() >= 0) return label->indent();
  return label->frameWidth() > 0 ? fm.horizontalAdvance(u'x') / 2 : 0;
}

std::optional<Caption> label_caption(QLabel* label) {
  // Labels showing a picture or nothing have no caption to measure.
  if (label->text().isEmpty() || !label->pixmap().isNull()) return std::nullopt;
  const QFontMetrics fm(label->font());
  const int m = label->margin();
  // E.g. a 100 x 20 contents rectangle with margin 2 leaves 96 x 16.
  QRect room = label->contentsRect().adjusted(m, m, -m, -m);
  const int indent = label_indent(label, fm);
  // The indent is taken off the width only for left or right alignment; centred text keeps the
  // full width.
  if (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)) room.setWidth(room.width() - indent);
  // Measured from the top, as the label measures itself: centring in a tall
  // rectangle would round the height up.
  int flags = int(label->alignment() & Qt::AlignHorizontal_Mask) | Qt::TextExpandTabs;
  if (label->wordWrap()) flags |= Qt::TextWordWrap;
  // Without word wrap a very wide box lets the text run to its natural single-line width.
  const int wrap_width = label->wordWrap() ? room.width() : 100000;
  const QSize need = fm.boundingRect(QRect(0, 0, wrap_width, 100000), flags, label->text()).size();
  // The needed size is clipped to the room and placed by the label's alignment, so a cut caption
  // never claims space outside its room.
  const QRect drawn = QStyle::alignedRect(Qt::LeftToRight, label->alignment(), need.boundedTo(room.size()), room);
  return Caption{label, label->text(), room, need, drawn};
}

std::optional<Caption> button_caption(QAbstractButton* button) {
  if (button->text().isEmpty()) return std::nullopt;
  QStyleOptionButton opt;
  opt.initFrom(button);
  opt.text = button->text();
  opt.icon = button->icon();
  opt.iconSize = button->iconSize();
  // Push buttons use their contents rectangle for both; the indicator only matters for check and
  // option buttons.
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  QStyle::SubElement indicator = QStyle::SE_PushButtonContents;
  if (qobject_cast<QCheckBox*>(button)) {
    contents = QStyle::SE_CheckBoxContents;
    indicator = QStyle::SE_CheckBoxIndicator;
  } else if (qobject_cast<QRadioButton*>(button)) {
    contents = QStyle::SE_RadioButtonContents;
    indicator = QStyle::SE_RadioButtonIndicator;
  }  else if (auto* push = qobject_cast<QPushButton*>(button)) {
    if (push->isFlat()) opt.features |= QStyleOptionButton::Flat;
    // Flat and default features change the frame the style draws, and so the contents rectangle it
    // returns.
    if (push->isDefault() || push->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
  }
  const QRect room = button->style()->subElementRect(contents, &opt, button);
  // With TextShowMnemonic the '&' marking a shortcut letter takes no width.
  QSize need = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
  // An icon adds its own width plus a 4 px gap before the text.
  if (!button->icon().isNull()) need.rwidth() += button->iconSize().width() + 4;
  // Push-button text is centred; check and option text sits left, and the indicator is united in
  // so overlap checks cover the box or circle as well.
  QRect drawn = contents == QStyle::SE_PushButtonContents
                    ? QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, need.boundedTo(room.size()), room)
                    : QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter,
                                          need.boundedTo(room.size()), room)
                          .united(button->style()->subElementRect(indicator, &opt, button));
  return Caption{button, button->text(), room, need, drawn};
}

std::optional<Caption> group_caption(QGroupBox* box) {
  if (box->title().isEmpty()) return std::nullopt;
  QStyleOptionGroupBox opt;
  opt.initFrom(box);
  opt.text = box->title();
  // The style reads the line widths to place the title; 1 and 0 are set for a plain frame.
  opt.lineWidth = 1;
  opt.midLineWidth = 0;
  opt.textAlignment = box->alignment();
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  if (box->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
  if (box->isFlat()) opt.features |= QStyleOptionFrame::Flat;
  const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
  // The title's room is the box's own width; the label rectangle is as wide as the text.
  const QRect room(0, label.top(), box->width(), label.height());
  // Width runs from the box's left edge to the title's right end, e.g. a title from x 8 to 150
  // needs 151.
  const QSize need(label.right() + 1, QFontMetrics(box->font()).height());
  return Caption{box, box->title(), room, need, label};
}

// A drop-down list shows its chosen item in the field beside its arrow.
std::optional<Caption> choice_caption(QComboBox* combo) {
  // An editable list's text belongs to its edit line, so only fixed choices are measured here.
  if (combo->currentText().isEmpty() || combo->isEditable()) return std::nullopt;
  QStyleOptionComboBox opt;
  opt.initFrom(combo);
  opt.currentText = combo->currentText();
  opt.frame = combo->hasFrame();
  const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
  const QSize need = QFontMetrics(combo->font()).size(0, combo->currentText());
  // The whole edit field counts as drawn, since the text's place inside it is not computed.
  return Caption{combo, combo->currentText(), room, need, room};
}

std::optional<Caption> caption_of(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return label_caption(label);
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button_caption(button);
  if (auto* box = qobject_cast<QGroupBox*>(w)) return group_caption(box);
  if (auto* combo = qobject_cast<QComboBox*>(w)) return choice_caption(combo);
  return std::nullopt;
}

bool fits(const Caption& c) {
  // A group title is measured from the box's left edge, the others within their room.
  if (qobject_cast<QGroupBox*>(c.control)) return c.need.width() <= c.room.right() + 1;
  return c.need.width() <= c.room.width() && c.need.height() <= c.room.height();
}

// The window's captions in the order of its controls.
QList<Caption> captions_of(QWidget* window) {
  // Showing the window lays it out, so every geometry read below is the final one.
  if (!window->isVisible()) window->show();
  QList<Caption> captions;
  QList<QWidget*> controls = window->findChildren<QWidget*>();
  // The window itself comes first, so a window that is a group box or label is measured too.
  controls.prepend(window);
  for (QWidget* w : controls) {
    // isVisibleTo skips controls hidden directly or through a hidden parent.
    if (!w->isVisibleTo(window) && w != window) continue;
    if (std::optional<Caption> c = caption_of(w)) captions.append(*c);
  }
  return captions;
}

// Only the drawn rectangle's top-left needs mapping; its size is unchanged.
QRect on_window(QWidget* window, const Caption& c) {
  return QRect(c.control->mapTo(window, c.drawn.topLeft()), c.drawn.size());
}

// A control's own parts (a list's rows, a scroll area's page) may run past
// it; the controls themselves must lie inside the window.
bool inside_a_control(const QWidget* w, const QWidget* window) {
  // The walk stops at the window, so ancestors above it are never looked at.
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p)) return true;
  return false;
}

void controls_past_the_window(QWidget* window, const QStringList& runs_past, QStringList& faults) {
  const QRect client = window->rect();
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // Separate top-level windows parented here have their own client areas and are not held to
    // this one.
    if (!w->isVisibleTo(window) || w->isWindow() || inside_a_control(w, window)) continue;
    if (runs_past.contains(control_name(w))) continue;
    // The control's full rectangle in the window's coordinates, compared against the window's own
    // rect.
    const QRect placed(w->mapTo(window, QPoint(0, 0)), w->size());
    if (client.contains(placed)) continue;
    const std::optional<Caption> caption = caption_of(w);
    faults.append(QStringLiteral("%1 \"%2\" at %3,%4 %5 x %6 px reaches past the window's %7 x %8 px")
                      .arg(control_name(w), caption ? caption->text : QString())
                      .arg(placed.x())
                      .arg(placed.y())
                      .arg(placed.width())
                      .arg(placed.height())
                      .arg(client.width())
                      .arg(client.height()));
  }
}

bool framed(const QFrame* f) {
  // A control marked with kWholeFrameProperty counts as framed whatever its shape or width.
  if (f->property(kWholeFrameProperty).toBool()) return true;
  const QFrame::Shape shape = f->frameShape();
  // Lines and unframed shapes draw no four-edged border, so they are not checked.
  return f->frameWidth() > 0 && (shape == QFrame::Box || shape == QFrame::Panel || shape == QFrame::WinPanel ||
                                 shape == QFrame::StyledPanel);
}

// Each framed control (a box, a panel, a list) shows its four edges in the
// window's picture, as the screen shows it: the pixels along its top, right
// and bottom edges have the colour of its left edge. At a fractional scale a
// frame drawn between the screen's pixels loses its right or bottom edge.
void frames_not_whole(QWidget* window, const QStringList& runs_past, QStringList& faults) {
  const QImage picture = window->grab().toImage();
  // The picture is in device pixels; at a scale of 1.5 each logical pixel spans 1.5 of them.
  const qreal scale = picture.devicePixelRatio();
  QList<QFrame*> frames = window->findChildren<QFrame*>();
  if (auto* own = qobject_cast<QFrame*>(window)) frames.prepend(own);
  for (QFrame* f : frames) {
    if (!framed(f) || !f->isVisibleTo(window) || (f != window && f->isWindow()) || inside_a_control(f, window) ||
        runs_past.contains(control_name(f)))
      continue;
    const QPointF at = scale * QPointF(f->mapTo(window, QPoint(0, 0)));
    // E.g. at scale 1.5 a 101 x 41 frame at (10,20) starts at (15,30) and ends at qRound(166.5) -
    // 1 = 166 and qRound(91.5) - 1 = 91.
    const QRect edges(QPoint(qRound(at.x()), qRound(at.y())),
                      QPoint(qRound(at.x() + scale * f->width()) - 1, qRound(at.y() + scale * f->height()) - 1));
    // Frames partly outside the picture are already reported by controls_past_the_window.
    if (!picture.rect().contains(edges)) continue;  // reaching past the window is told apart
    // The left edge's pixel at mid-height is the reference colour; the left edge is never checked
    // itself.
    const QColor line = picture.pixelColor(edges.left(), edges.center().y());
    const auto same = [&line](QColor c) {
      // Channel differences summing to under 48 count as the same line colour, allowing for
      // antialiasing.
      return std::abs(c.red() - line.red()) + std::abs(c.green() - line.green()) + std::abs(c.blue() - line.blue()) < 48;
    };
    QStringList missing;
    for (int k = 1; k < 5; ++k) {
      // Four samples per edge, at 1/5 to 4/5 of its length, so corners where edges meet are
      // avoided.
      const int x = edges.left() + edges.width() * k / 5, y = edges.top() + edges.height() * k / 5;
      // Each lost edge is named once, however many samples miss it.
      if (!same(picture.pixelColor(edges.right(), y)) && !missing.contains(u"right")) missing.append(QStringLiteral("right"));
      if (!same(picture.pixelColor(x, edges.bottom())) && !missing.contains(u"bottom")) missing.append(QStringLiteral("bottom"));
      if (!same(picture.pixelColor(x, edges.top())) && !missing.contains(u"top")) missing.append(QStringLiteral("top"));
    }
    if (!missing.isEmpty())
      faults.append(QStringLiteral("%1 \"%2\" lost its %3 edge at a scale of %4")
                        .arg(control_name(f), caption_of(f) ? caption_of(f)->text : QString(), missing.join(u'/'))
                        .arg(scale));
  }
}

}  // namespace

QStringList captions_that_do_not_fit(QWidget* window, const QStringList& runs_past) {
  const QList<Caption> captions = captions_of(window);
  QStringList faults;
  for (const Caption& c : captions)
    if (!fits(c))
      faults.append(QStringLiteral("%1 needs %2 x %3 px, has %4 x %5")
                        .arg(describe(c))
                        .arg(c.need.width())
                        .arg(c.need.height())
                        .arg(c.room.width())
                        .arg(c.room.height()));
  // Each unordered pair is compared once; touching rectangles do not intersect, only overlapping
  // ones do.
  for (qsizetype i = 0; i < captions.size(); ++i)
    for (qsizetype j = i + 1; j < captions.size(); ++j)
      if (on_window(window, captions[i]).intersects(on_window(window, captions[j])))
        faults.append(QStringLiteral("%1 overlaps %2").arg(describe(captions[i]), describe(captions[j])));
  // The order of the passes fixes the order of the fault lines: sizes, overlaps, bounds, frames.
  controls_past_the_window(window, runs_past, faults);
  frames_not_whole(window, runs_past, faults);
  return faults;
}

QStringList caption_rectangles(QWidget* window) {
  QStringList lines;
  for (const Caption& c : captions_of(window)) {
    // Rectangles are in window coordinates, so two renderings of the window can be compared line
    // by line.
    const QRect r = on_window(window, c);
    lines.append(
        QStringLiteral("%1 %2,%3 %4x%5").arg(describe(c)).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
  }
  return lines;
}

void grab_if_asked(QWidget* window, const QString& name) {
  const QString dir = qEnvironmentVariable("SV_GRAB_DIR");
  if (dir.isEmpty()) return;
  // mkpath creates the folder and any missing parents; an existing folder is left as is.
  QDir().mkpath(dir);
  window->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

}  // namespace sv::test
