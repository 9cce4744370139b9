// A one-page word-processor document (Office Open XML, .docx) holding a title and a picture,
// written without any word processor. The package has five parts:
//
//   [Content_Types].xml            content types of the parts (first, so that tools sniffing
//   _rels/.rels                    the zip recognise a .docx)
//   word/document.xml              the text, the picture's place and the page set-up
//   word/_rels/document.xml.rels   rId1 -> media/image1.png
//   word/media/image1.png          the picture
//
// Units: font sizes in half-points, page sizes and margins in twentieths of a point (twips),
// page borders in eighths of a point, picture sizes in EMU (914400 per inch; 9525 per pixel at
// 96 pixels per inch).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QLocale>
#include <QSize>
#include <QString>

namespace norvane {

enum class PaperSize { A4, Letter };

// The paper a word processor starts new documents on in locale: Letter where US customary
// measures are used, A4 everywhere else.
PaperSize DefaultPaperSize(const QLocale& locale);

class DocxDocument {
 public:
  static constexpr int kEmuPerPixel = 9525;
  static constexpr int kMarginTwips = 1440;       // one inch on every side, the usual default
  static constexpr int kPageBorderEighths = 4;    // half a point
  static constexpr int kPictureBorderEmu = 6350;  // half a point, the default border width
  static constexpr int kTitleHalfPoints = 40;     // 20 pt
  static constexpr int kPictureHalfPoints = 28;   // 14 pt, the picture paragraph's font

  // --- Building (in this order; each step replaces what an earlier call of it set) ----------
  // A portrait page of paper with the default margins and a single half-point line around the
  // page.
  void SetupPage(PaperSize paper);
  // The first paragraph: text centred in 20-point bold single-underlined type, followed by two
  // line breaks.
  void AddTitle(const QString& text);
  // The second paragraph: picture centred, inline at its pixel size, stored in the document as
  // PNG, framed by a single solid black half-point line. False, with nothing added, when the
  // picture is null or cannot be encoded. A picture with a device pixel ratio above 1 keeps the
  // size of its logical pixels on the page and stores all its pixels.
  bool AddPicture(const QImage& picture);

  // --- Reading ------------------------------------------------------------------------------
  QByteArray ContentTypesXml() const;
  QByteArray PackageRelationshipsXml() const;
  QByteArray DocumentRelationshipsXml() const;
  QByteArray DocumentXml() const;
  QByteArray PicturePng() const { return png_; }

  // The whole .docx in memory. Empty, with the reason in error (when not null), when the zip
  // could not be built.
  QByteArray Package(QString* error = nullptr) const;

 private:
  PaperSize paper_ = PaperSize::A4;
  QString title_;
  QByteArray png_;
  QSize pictureSize_;
};

}  // namespace norvane
