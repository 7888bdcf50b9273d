/*
 * Sets up what both in-simulator EFIS windows have in common. It picks their window kind from
 * whether a simulator window exists, and builds the InSimWindow callbacks that let the logic read
 * and set the widget's geometry, refresh it and close it. It gives each window its shared name,
 * caption, black palette and size, names the toolbar items' controls, and makes the heading box,
 * whose press, move and release go to the logic's TxtHdg handlers.
 */
#include "efis/ui/in_sim_frame.h"

#include "efis/palette.h"
#include "efis/ui/event_label.h"
#include "efis/ui/instrument_window.h"
#include "platform/fonts/shipped_fonts.h"
#include "platform/ui/screen_centre.h"

#include <QWidget>

namespace sv {

Qt::WindowFlags in_sim_window_flags(QWidget* sim) {
  // With a simulator window the widget is a plain child of it; without one it becomes a top-level
  // frameless tool window.
  if (sim) return Qt::Widget;
  return Qt::Window | Qt::FramelessWindowHint | Qt::Tool;
}

InSimWindow bind_in_sim_window(QWidget* w, std::function<void()> refresh) {
  InSimWindow b;
  b.rect = [w] { return w->geometry(); };
  b.set_rect = [w](const QRect& r) {
    // Grown or shrunk where it stands: kept inside its screen or the simulator's window.
    if (w->isVisible() && r.topLeft() == w->geometry().topLeft()) return resize_on_screen(w, r.size());
    // Reached only when the window is hidden or its top-left changes: a child of the simulator's
    // window or a showing window takes the rectangle exactly, and only a hidden floating window
    // goes on through move_on_screen.
    if (!w->isWindow() || w->isVisible()) return w->setGeometry(r);
    // Floating, at its stored place: inside the screen.
    w->resize(r.size());
    move_on_screen(w, r.topLeft());
  };
  b.refresh = std::move(refresh);
  b.close = [w] { w->close(); };
  return b;
}

void set_up_in_sim_window(QWidget* w, const char* name, QSize size) {
  w->setObjectName(QLatin1String(name));
  w->setWindowTitle(QStringLiteral("EFIS"));
  // Closing deletes the widget, while the InSimWindow callbacks hold its raw pointer.
  w->setAttribute(Qt::WA_DeleteOnClose);
  paint_black(*w, QColor(kLit));
  w->resize(size);
}

QString item_control_name(EfisToolbar::Item item) {
  // Items below kLabelBarItems get a Label7 index, so item 3 gives "Label7_3"; kE and kM have
  // names of their own and every other item falls to "Label13".
  if (item < EfisToolbar::kLabelBarItems) return QStringLiteral("Label7_%1").arg(int(item));
  if (item == EfisToolbar::kE) return QStringLiteral("Label10");
  if (item == EfisToolbar::kM) return QStringLiteral("Label11");
  return QStringLiteral("Label13");
}

EventLabel* make_heading_box(QWidget* frame, const QRect& place) {
  auto* box = new EventLabel(frame, frame);
  box->setObjectName(QStringLiteral("TxtHdg"));
  box->setFont(window_font(9, true));
  box->setAlignment(Qt::AlignCenter);
  box->setText(QStringLiteral("000"));
  box->setGeometry(place);
  box->setCursor(Qt::SizeAllCursor);
  return box;
}

void bind_heading_box(EventLabel* box, InSimEfis& efis) {
  // The lambdas hold the logic by reference and the box is their context object, so the
  // connections end with the box while the logic must outlive it.
  QObject::connect(box, &EventLabel::pressed, box,
                   [&efis](bool right, QPointF u) { efis.TxtHdg_MouseDown(right, u.x(), u.y()); });
  QObject::connect(box, &EventLabel::moved, box, [&efis](QPointF u) { efis.TxtHdg_MouseMove(u.x(), u.y()); });
  QObject::connect(box, &EventLabel::released, box, [&efis](bool right) { efis.TxtHdg_MouseUp(right); });
}

}  // namespace sv
