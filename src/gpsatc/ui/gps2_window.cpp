#include "gpsatc/ui/gps2_window.h"

#include "gpsatc/gps2.h"
#include "platform/fonts/shipped_fonts.h"
#include "platform/ui/fonts.h"
#include "platform/ui/screen_centre.h"
#include "shared/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace sv {

// One label of the window: shows a caption and reports the mouse to the window.
class GpsLabel : public QLabel {
 public:
  GpsLabel(int id, QWidget* parent, std::function<void(int, int)> press, std::function<void(int, int, bool)> release)
      : QLabel(parent), id_(id), press_(std::move(press)), release_(std::move(release)) {
    setTextFormat(Qt::PlainText);  // messages carry names from files: never markup
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override { press_(id_, button_code(e->button())); }
  void mouseReleaseEvent(QMouseEvent* e) override {
    release_(id_, button_code(e->button()), rect().contains(e->position().toPoint()));
  }

 private:
  static int button_code(Qt::MouseButton b) {
    if (b == Qt::RightButton) return kGpsRight;
    if (b == Qt::MiddleButton) return kGpsMiddle;
    return kGpsLeft;
  }
  int id_;
  std::function<void(int, int)> press_;
  std::function<void(int, int, bool)> release_;
};

namespace {

const QColor kFaceEdge(70, 80, 70);
const QColor kStripTop(60, 66, 60);
const QColor kStripBottom(25, 28, 25);

struct Place {
  GpsLabels::Id id;
  int left, top, width, height;  // twips, in the window or in the menu
};

// The lines and the checklist row; the checklist labels lie over "Checklists".
const Place kLines[] = {
    {GpsLabels::Label1, 75, 195, 12000, 195},  {GpsLabels::Label2, 75, 390, 3150, 195},
    {GpsLabels::Label3, 75, 585, 3150, 195},   {GpsLabels::Label4, 75, 780, 3165, 195},
    {GpsLabels::Label5, 75, 780, 12000, 195},  {GpsLabels::Label9, 75, 390, 3150, 195},
    {GpsLabels::Label15, 960, 390, 555, 195},  {GpsLabels::Label10, 1710, 390, 555, 195},
    {GpsLabels::Label14, 2580, 390, 660, 195},
};
const Place kMenu[] = {
    {GpsLabels::Label6, 255, 30, 870, 225},   {GpsLabels::Label11, 2145, 30, 420, 225},
    {GpsLabels::Label12, 255, 270, 1440, 240}, {GpsLabels::Label7, 2145, 270, 420, 225},
    {GpsLabels::Label8, 255, 510, 975, 225},  {GpsLabels::Label13, 2145, 510, 825, 240},
};
constexpr int kWidth = 3285, kHeight = 1050;
// The narrow strips on the right edge.
const QRect kStrip2 = px_rect(3228, 60, 75, 945);
const QRect kStrip3 = px_rect(3228, kHeight - 945 - 60, 75, 945);

QFont face_font() { return window_font(10); }

QColor colour(GpsColour c) { return QColor::fromRgb(QRgb(0xff000000u | c)); }

}  // namespace

Gps2Window::Gps2Window(Gps2& gps, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), gps_(&gps) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("GPS"));
  setObjectName(QStringLiteral("GPS2"));
  setFixedSize(px(kWidth), px(kHeight));
  // The title strip is a fifth of the face (its design height 1050 / 5.3846).
  title_strip_ = QRect(0, 0, width(), px(static_cast<int>(kHeight / 5.3846)));
  mark_head(this, height());  // its lines answer clicks too: all of it is controls
  build();
  connect(&gps.labels(), &GpsLabels::changed, this, [this](GpsLabels::Id id) { mirror(id); });
  connect(&gps, &Gps2::unloaded, this, &Gps2Window::unloaded);
}

Gps2Window::~Gps2Window() = default;

QWidget* Gps2Window::control(int id) const { return controls_.value(id); }

void Gps2Window::build() {
  const auto press = [this](int id, int button) { pressed(id, button); };
  const auto release = [this](int id, int button, bool inside) { released(id, button, inside); };
  const QFont font = face_font();
  for (const Place& p : kLines) {
    auto* label = new GpsLabel(p.id, this, press, release);
    label->setGeometry(px_rect(p.left, p.top, p.width, p.height));
    label->setFont(font);
    controls_.insert(p.id, label);
  }
  // The checklist labels must fit their narrow places, so they stand centred.
  for (auto id : {GpsLabels::Label15, GpsLabels::Label10, GpsLabels::Label14})
    controls_[id]->setAlignment(Qt::AlignCenter);
  menu_ = new QWidget(this);
  menu_->setObjectName(QStringLiteral("Frame1"));
  menu_->setGeometry(px_rect(60, 210, 3165, 780));
  menu_->setAutoFillBackground(true);
  QPalette pal = menu_->palette();
  pal.setColor(QPalette::Window, Qt::black);
  menu_->setPalette(pal);
  for (const Place& p : kMenu) {
    auto* label = new GpsLabel(p.id, menu_, press, release);
    label->setGeometry(px_rect(p.left, p.top, p.width, p.height));
    label->setFont(font);
    controls_.insert(p.id, label);
  }
  for (auto it = controls_.begin(); it != controls_.end(); ++it) {
    it.value()->setObjectName(QLatin1String(QMetaEnum::fromType<GpsLabels::Id>().valueToKey(it.key())));
    mirror(it.key());
  }
  mirror(GpsLabels::Frame1);
}

void Gps2Window::mirror(int id) {
  if (!gps_) return;
  const GpsLabels::Label& l = gps_->labels()[GpsLabels::Id(id)];
  if (id == GpsLabels::Frame1) {
    menu_->setVisible(l.visible);
    if (l.visible) menu_->raise();
    return;
  }
  GpsLabel* label = controls_.value(id);
  if (!label) return;
  // The scrolling lines run past the face on purpose; every other caption
  // shrinks to fit its place (a long station name on line 4). A scrolling
  // line gets no more characters than its width in pixels could show, so the
  // label never shares (and a scroll step never copies) the rest of the text.
  if (id == GpsLabels::Label1 || id == GpsLabels::Label5) label->setText(l.caption.left(label->width()));
  else show_fitted(label, l.caption, face_font());
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour(l.fore));
  pal.setColor(QPalette::Window, colour(l.back));
  label->setPalette(pal);
  label->setVisible(l.visible);
}

void Gps2Window::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::black);
  // The face: a dark bezel round the display.
  p.setPen(QPen(kFaceEdge, 2));
  p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
  // The title strip: a handle with a few grip lines.
  QLinearGradient strip(title_strip_.topLeft(), title_strip_.bottomLeft());
  strip.setColorAt(0, kStripTop);
  strip.setColorAt(1, kStripBottom);
  p.fillRect(title_strip_.adjusted(2, 2, -2, 0), strip);
  p.setPen(QPen(colour(kGpsDark), 1));
  for (int x = width() / 2 - 12; x <= width() / 2 + 12; x += 4)
    p.drawLine(x, title_strip_.top() + 4, x, title_strip_.bottom() - 3);
  // The edge strips.
  for (const QRect& r : {kStrip2, kStrip3}) p.fillRect(r.intersected(rect().adjusted(0, 2, -2, -2)), colour(kGpsDark));
}

void Gps2Window::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && title_strip_.contains(e->position().toPoint())) {
    dragging_ = true;
    drag_from_ = e->globalPosition().toPoint();
  }
}

void Gps2Window::mouseMoveEvent(QMouseEvent* e) {
  if (!dragging_) return;
  const QPoint now = e->globalPosition().toPoint();
  move(pos() + (now - drag_from_));
  drag_from_ = now;
}

void Gps2Window::mouseReleaseEvent(QMouseEvent* e) {
  if (!gps_) return;
  const QPoint at = e->position().toPoint();
  const int button = e->button() == Qt::RightButton ? kGpsRight : e->button() == Qt::MiddleButton ? kGpsMiddle : kGpsLeft;
  if (title_strip_.contains(at) || dragging_) {
    dragging_ = false;
    gps_->Picture1_MouseUp(button);
  } else if (kStrip2.contains(at) || kStrip3.contains(at) || (menu_->isVisible() && menu_->geometry().contains(at))) {
    gps_->Background_MouseUp();
  } else {
    gps_->Image1_MouseUp();
  }
}

void Gps2Window::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  // Twips kept from the settings stand while the window stays on their pixel.
  if (!gps_) return;
  const QPoint at(px(gps_->position.x()), px(gps_->position.y()));
  if (at != pos()) gps_->position = pos() * kTwipsPerPixel;
}

void Gps2Window::pressed(int id, int button) {
  if (!gps_) return;
  if (id == GpsLabels::Label1) gps_->Label1_MouseDown(button);
  else if (menu_->isAncestorOf(controls_.value(id))) gps_->menu_MouseDown(GpsLabels::Id(id));
}

void Gps2Window::released(int id, int button, bool inside) {
  if (!gps_) return;
  QPointer<Gps2> gps = gps_;
  switch (id) {
    case GpsLabels::Label1: gps->Label1_MouseUp(button); return;
    case GpsLabels::Label2: gps->Label2_MouseUp(); return;
    case GpsLabels::Label3: gps->Label3_MouseUp(); return;
    case GpsLabels::Label4: gps->Label4_MouseUp(button); return;
    case GpsLabels::Label5: gps->Label5_MouseUp(); return;
    case GpsLabels::Label9:
    case GpsLabels::Label10:
    case GpsLabels::Label14:
    case GpsLabels::Label15: gps->checklist_MouseUp(GpsLabels::Id(id), button); return;
    default: break;
  }
  gps->menu_MouseUp(GpsLabels::Id(id));
  // A click follows the release of the left button over the label.
  if (gps && inside && button == kGpsLeft) gps->menu_Click(GpsLabels::Id(id));
}

void Gps2Window::unloaded() {
  gps_ = nullptr;
  close();
}

void Gps2Window::closeEvent(QCloseEvent* event) {
  // Closed from the desktop (Alt+F4, a close button) while loaded: as a click on "Close GPS".
  if (gps_) gps_->menu_Click(GpsLabels::Label13);
  event->accept();
}

}  // namespace sv
