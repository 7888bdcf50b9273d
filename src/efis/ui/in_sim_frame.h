#pragma once
// What the two EFIS windows inside the simulator share on screen: their
// window kind (a frameless child of the simulator's window, or a frameless
// desktop window without a task-bar entry when there is none), the binding
// of their logic to the widget, and the heading box.
#include "efis/efis_toolbar.h"
#include "efis/in_sim_efis.h"

#include <QRect>
#include <Qt>
#include <functional>

class QWidget;

namespace sv {

class EventLabel;

Qt::WindowFlags in_sim_window_flags(QWidget* sim);
// The logic's window calls on the widget: its geometry, `refresh` and close().
InSimWindow bind_in_sim_window(QWidget* w, std::function<void()> refresh);
// The window's name, caption "EFIS", design size, black ground with green text; it goes when closed.
void set_up_in_sim_window(QWidget* w, const char* name, QSize size);
// "Label7_0" .. "Label7_9", "Label10", "Label11", "Label13".
QString item_control_name(EfisToolbar::Item item);

// The heading box "TxtHdg" at `place`; its press, move and release drag or close the window.
EventLabel* make_heading_box(QWidget* frame, const QRect& place);
void bind_heading_box(EventLabel* box, InSimEfis& efis);

}  // namespace sv
