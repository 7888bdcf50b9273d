// Writes the radio sounds into the folder given: make_radio_sounds DIR
#include "platform/audio/radio_sounds.h"

#include <QTextStream>

int main(int argc, char** argv) {
  if (argc != 2) {
    QTextStream(stderr) << "usage: make_radio_sounds DIR\n";
    return 2;
  }
  QString error;
  if (!sv::write_radio_sounds(QString::fromLocal8Bit(argv[1]), &error)) {
    QTextStream(stderr) << error << "\n";
    return 1;
  }
  return 0;
}
