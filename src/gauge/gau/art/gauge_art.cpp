// Draws the gauge's eleven pictures and writes them as a C++ source of 8-bit
// palette pictures, which the gauge library is built with. Runs at build time:
// svgauge_art OUTPUT.cpp
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QColor kFace(8, 8, 8);
const QColor kFrame(120, 120, 120);
const QColor kFrameShade(48, 48, 48);
const QColor kGreen(0, 255, 0);
const QColor kBlue(40, 130, 255);
const QColor kSeeThrough(0, 0, 0);  // pure black is not drawn

QImage canvas(int w, int h, const QColor& fill) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

void frame(QPainter& p, const QRect& r) {
  p.setPen(QPen(kFrameShade, 1));
  p.drawRect(r.adjusted(1, 1, 1, 1));
  p.setPen(QPen(kFrame, 1));
  p.drawRect(r);
}

// The face: dark grey with a frame round the text lines and the course
// scale, and one round the altitude scale.
QImage face() {
  QImage image = canvas(723, 240, kFace);
  QPainter p(&image);
  frame(p, QRect(3, 7, 657, 229));
  frame(p, QRect(665, 7, 54, 229));
  // Small marks beside the lines the user can click: the first and the last.
  p.setPen(Qt::NoPen);
  p.setBrush(kFrame);
  for (int y : {34, 154}) p.drawPolygon(QPolygon({QPoint(648, y - 4), QPoint(652, y), QPoint(648, y + 4)}));
  return image;
}

// A filled pointer outline on a see-through picture, edged a little lighter.
QImage pointer(QSize size, std::initializer_list<QPointF> outline, const QColor& colour) {
  QImage image = canvas(size.width(), size.height(), kSeeThrough);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(outline)));
  path.closeSubpath();
  p.fillPath(path, colour);
  p.setPen(QPen(colour.lighter(160), 1));
  p.drawPath(path);
  return image;
}

// An arrow pointing up (course pointer) with its tip at the top centre.
QImage up_arrow(const QColor& colour) {
  return pointer({36, 45}, {{18, 1}, {34, 20}, {23, 20}, {23, 43}, {13, 43}, {13, 20}, {2, 20}}, colour);
}

// An arrow pointing left (altitude pointer) with its tip at x 13, the scale's edge.
QImage left_arrow(const QColor& colour) {
  return pointer({45, 45}, {{13, 22.5}, {30, 8}, {30, 17}, {43, 17}, {43, 28}, {30, 28}, {30, 37}}, colour);
}

// The course scale: a line with ticks every 10 degrees (3.44 pixels a degree),
// longer every 30, and a diamond over the centre.
QImage course_scale(const QColor& colour) {
  QImage image = canvas(646, 58, kSeeThrough);
  QPainter p(&image);
  p.setPen(QPen(colour, 2));
  const double centre = 323.0;
  p.drawLine(QPointF(centre - 309.6, 10), QPointF(centre + 309.6, 10));
  for (int deg = -90; deg <= 90; deg += 10) {
    const double x = centre + deg * 3.44;
    p.drawLine(QPointF(x, deg % 30 == 0 ? 2 : 5), QPointF(x, 10));
  }
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(QPolygonF({QPointF(centre, 1), QPointF(centre + 5, 7), QPointF(centre, 13), QPointF(centre - 5, 7)}));
  return image;
}

// The altitude scale: a vertical line at x 8 with ticks every 1/8 of the
// pointer's travel, longer at the quarters, and a bar at the centre (on altitude).
QImage altitude_scale(const QColor& colour) {
  QImage image = canvas(45, 212, kSeeThrough);
  QPainter p(&image);
  p.setPen(QPen(colour, 2));
  const double top = 22.5, travel = 212 - 45;
  p.drawLine(QPointF(8, top), QPointF(8, top + travel));
  for (int k = 0; k <= 8; ++k) {
    const double y = top + travel * k / 8.0;
    p.drawLine(QPointF(k % 2 == 0 ? 1 : 4, y), QPointF(8, y));
  }
  p.fillRect(QRectF(0, top + travel / 2 - 2, 12, 4), colour);
  return image;
}

struct Picture {
  int id;
  QImage image;
};

std::vector<Picture> pictures() {
  const QImage area = canvas(45, 212, QColor(1, 1, 1));
  return {{12500, face()},
          {12501, up_arrow(kBlue)},
          {12502, left_arrow(kBlue)},
          {12505, area},
          {12506, left_arrow(kGreen)},
          {12509, area},
          {12510, altitude_scale(kGreen)},
          {12513, altitude_scale(kBlue)},
          {12516, up_arrow(kGreen)},
          {12517, course_scale(kGreen)},
          {12520, course_scale(kBlue)}};
}

void write_picture(QTextStream& out, const Picture& pic) {
  // Exact colours stay exact: a picture of few colours keeps them all, so black stays see-through.
  const QImage indexed = pic.image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  QList<QRgb> table = indexed.colorTable();
  table.resize(256, 0);
  out << "const uint32_t palette_" << pic.id << "[256] = {";
  for (int i = 0; i < 256; ++i) out << (i % 8 == 0 ? "\n  " : " ") << "0x" << QString::number(table[i] & 0xFFFFFF, 16) << "u,";
  out << "\n};\nconst uint8_t pixels_" << pic.id << "[] = {";
  int n = 0;
  for (int y = 0; y < indexed.height(); ++y) {
    const uchar* row = indexed.constScanLine(y);
    for (int x = 0; x < indexed.width(); ++x, ++n) out << (n % 40 == 0 ? "\n" : "") << int(row[x]) << ',';
  }
  out << "\n};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: svgauge_art OUTPUT.cpp\n");
    return 2;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "svgauge_art: cannot write %s\n", argv[1]);
    return 1;
  }
  QTextStream out(&file);
  out << "// Generated by svgauge_art at build time: the gauge's pictures.\n"
         "#include \"gauge/gau/gauge_pictures.h\"\n\nnamespace {\n";
  const std::vector<Picture> all = pictures();
  for (const Picture& pic : all) write_picture(out, pic);
  out << "}  // namespace\n\nnamespace sv::gauge {\nconst SvPicture kPictures[kPictureCount] = {\n";
  for (const Picture& pic : all)
    out << "  {" << pic.id << ", {" << pic.image.width() << ", " << pic.image.height() << "}, palette_" << pic.id
        << ", pixels_" << pic.id << "},\n";
  out << "};\n}  // namespace sv::gauge\n";
  return out.status() == QTextStream::Ok && file.flush() ? 0 : 1;
}
