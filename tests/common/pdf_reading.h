// Reading PDF files back with the poppler tools (pdfinfo, pdftotext, pdfimages, pdftoppm), as a
// reader of the file would: the page count and size, the text with its places, the raster
// images, and the page as pixels.
#pragma once

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

namespace norvane::test {

// What program printed on standard output; empty (and a warning) when it did not run or failed.
inline QString RunPoppler(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    qWarning() << program << args << "failed:" << process.readAllStandardError();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The value of one "Key: value" line of pdfinfo (for page: of that page).
inline QString PdfInfo(const QString& path, const QString& key, int page = 0) {
  QStringList args;
  if (page > 0)
    args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
         << QString::number(page);
  args << path;
  const QString info = RunPoppler(QStringLiteral("pdfinfo"), args);
  const QRegularExpression line(
      QStringLiteral("^") + QRegularExpression::escape(key) + QStringLiteral(":\\s*(.*)$"),
      QRegularExpression::MultilineOption);
  const auto match = line.match(info);
  return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

inline int PdfPageCount(const QString& path) {
  return PdfInfo(path, QStringLiteral("Pages")).toInt();
}

// The size of page in points, as pdfinfo reads it from the page's box ("595 x 842 pts (A4)").
inline QSizeF PdfPageSize(const QString& path, int page) {
  const QString size = PdfInfo(path, QStringLiteral("Page %1 size").arg(page, 4), page);
  const auto match = QRegularExpression(QStringLiteral("([\\d.]+) x ([\\d.]+) pts")).match(size);
  return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble())
                          : QSizeF();
}

inline int PdfPageRotation(const QString& path, int page) {
  return PdfInfo(path, QStringLiteral("Page %1 rot").arg(page, 4), page).toInt();
}

// The raster images of the file: the lines of `pdfimages -list` under its two heading lines.
inline QStringList PdfImages(const QString& path) {
  QStringList lines = RunPoppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  return lines.mid(2);
}

// The text of page (0: every page) as `pdftotext -layout` lays it out.
inline QString PdfLayoutText(const QString& path, int page = 0) {
  QStringList args{QStringLiteral("-layout")};
  if (page > 0)
    args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
         << QString::number(page);
  return RunPoppler(QStringLiteral("pdftotext"), args << path << QStringLiteral("-"));
}

// One word of a page and its box, in points from the page's top-left corner.
struct PdfWord {
  QString text;
  QRectF box;
};

inline QList<PdfWord> PdfWords(const QString& path, int page) {
  const QString html =
      RunPoppler(QStringLiteral("pdftotext"),
                 {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                  QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)"
      "</word>"));
  QList<PdfWord> words;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
    const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
    words << PdfWord{m.captured(5), QRectF(from, to)};
  }
  return words;
}

// The grid read from the words that lie inside box (points): a GridString of size x size cells
// ("0" for an empty cell), each word put in the cell its centre falls in. A cell that gets two
// words, or a word of more than one character, gives "?" there.
inline QString GridFromWords(const QList<PdfWord>& words, const QRectF& box, int size = 9) {
  QString grid(size * size, QLatin1Char('0'));
  for (const PdfWord& w : words) {
    const QPointF c = w.box.center();
    if (!box.contains(c)) continue;
    const int column = static_cast<int>((c.x() - box.left()) / box.width() * size);
    const int row = static_cast<int>((c.y() - box.top()) / box.height() * size);
    QChar& cell = grid[row * size + column];
    cell = (cell == QLatin1Char('0') && w.text.size() == 1) ? w.text[0] : QLatin1Char('?');
  }
  return grid;
}

// The digits of text in reading order.
inline QString DigitsOf(const QString& text) {
  QString digits;
  for (const QChar c : text)
    if (c.isDigit()) digits += c;
  return digits;
}

// Page rendered by pdftoppm at dpi dots per inch (one image pixel = 72 / dpi points).
inline QImage PdfPageImage(const QString& path, int page, int dpi) {
  QTemporaryDir dir;
  const QString stem = dir.filePath(QStringLiteral("page"));
  RunPoppler(QStringLiteral("pdftoppm"),
             {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
              QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
              QString::number(page), QStringLiteral("-singlefile"), path, stem});
  return QImage(stem + QStringLiteral(".png"));
}

}  // namespace norvane::test
