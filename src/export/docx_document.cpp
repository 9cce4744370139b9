/*
 * Generates the XML parts of a .docx with QXmlStreamWriter and packs them with ZipWriter.
 * SetupPage, AddTitle and AddPicture only store values in the object; the XML is made anew from
 * them when a reader such as DocumentXml or Package is called. Prefixed element names are written
 * as literal strings, so the pairing of start and end calls and the prefix declarations on
 * w:document have to be kept right by hand. Whether png_ is empty decides both whether the body
 * gets a picture paragraph and whether the package gets the image with its relationship.
 */
#include "export/docx_document.h"

#include <QBuffer>
#include <QImageWriter>
#include <QXmlStreamWriter>

#include "export/zip_writer.h"

namespace norvane {

namespace {

const QString kMainNs =
    QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString kRelsNs =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kPackageRelsNs =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString kPictureUri =
    QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");
// Joins two parts: a:blip in the document refers to this id, and the document's relationships part
// maps it to the image file. The package-level relationships use the same text for another target
// without a clash, because an id counts only within its own relationships part.
const QString kImageRelId = QStringLiteral("rId1");
const QString kRelationshipsType =
    QStringLiteral("application/vnd.openxmlformats-package.relationships+xml");
const QString kMainPartType = QStringLiteral(
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");

// Writes one element with the given attributes (name, value pairs) and no content.
void Empty(QXmlStreamWriter& xml, const QString& name,
           std::initializer_list<std::pair<QString, QString>> attributes = {}) {
  // The writer leaves the tag of an empty element open until the next node is written, so the
  // attributes must follow directly.
  xml.writeEmptyElement(name);
  for (const auto& [key, value] : attributes) xml.writeAttribute(key, value);
}

// The twips of a portrait page (width, height).
QSize PageTwips(PaperSize paper) {
  // A twip is 1/1440 inch: 8.5 x 1440 = 12240 and 11 x 1440 = 15840. For A4, 210 / 25.4 x 1440 =
  // 11905.5 and 297 / 25.4 x 1440 = 16837.8, rounded to 11906 and 16838.
  return paper == PaperSize::Letter ? QSize(12240, 15840)   // 8.5 x 11 inches
                                    : QSize(11906, 16838);  // 210 x 297 mm
}

// An XML part: the declaration (standalone, as Word writes it), then body's output.
template <typename Body>
QByteArray Part(Body body) {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.writeStartDocument(QStringLiteral("1.0"), true);
  body(xml);
  // This also closes elements that body left open, so a forgotten end call shows up as wrong
  // nesting, not as XML that fails to parse.
  xml.writeEndDocument();
  return bytes;
}

// A relationships part holding one relationship.
QByteArray RelationshipsXml(const QString& id, const QString& type, const QString& target) {
  return Part([&](QXmlStreamWriter& xml) {
    xml.writeStartElement(QStringLiteral("Relationships"));
    // Applies to the element just started; the Relationship child has no prefix and inherits this
    // namespace.
    xml.writeDefaultNamespace(kPackageRelsNs);
    Empty(xml, QStringLiteral("Relationship"),
          {{"Id", id}, {"Type", type}, {"Target", target}});  // untranslated
    xml.writeEndElement();
  });
}

// A centred paragraph of one run: its properties (w:rPr) from runProperties, then content.
template <typename Properties, typename Content>
void WriteCentredRun(QXmlStreamWriter& xml, Properties runProperties, Content content) {
  // Both callbacks run while an outer element is open and must close exactly what they open,
  // because writeEndElement closes whatever is innermost. The schema wants w:pPr first in the
  // paragraph and w:rPr first in the run, hence properties before content.
  xml.writeStartElement(QStringLiteral("w:p"));
  xml.writeStartElement(QStringLiteral("w:pPr"));
  Empty(xml, QStringLiteral("w:jc"), {{"w:val", "center"}});  // untranslated
  xml.writeEndElement();                                      // w:pPr
  xml.writeStartElement(QStringLiteral("w:r"));
  xml.writeStartElement(QStringLiteral("w:rPr"));
  runProperties();
  xml.writeEndElement();  // w:rPr
  content();
  xml.writeEndElement();  // w:r
  xml.writeEndElement();  // w:p
}

// Both line breaks sit inside the title's run, so the empty space above the picture takes the
// title's font size.
void WriteTitleParagraph(QXmlStreamWriter& xml, const QString& title) {
  const QString size = QString::number(DocxDocument::kTitleHalfPoints);
  WriteCentredRun(
      xml,
      [&] {
        // Run properties in the schema's order: b, bCs, ..., sz, szCs, ..., u.
        Empty(xml, QStringLiteral("w:b"));
        // Complex scripts such as Arabic or Hebrew take their weight and size from the Cs
        // variants, so both forms are written with the same values.
        Empty(xml, QStringLiteral("w:bCs"));
        Empty(xml, QStringLiteral("w:sz"), {{"w:val", size}});     // untranslated
        Empty(xml, QStringLiteral("w:szCs"), {{"w:val", size}});   // untranslated
        Empty(xml, QStringLiteral("w:u"), {{"w:val", "single"}});  // untranslated
      },
      [&] {
        xml.writeStartElement(QStringLiteral("w:t"));
        // Without this, a word processor may drop spaces at the start or end of the title.
        xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        // Characters such as & and < in the title are escaped here, so the caller passes plain
        // text.
        xml.writeCharacters(title);
        xml.writeEndElement();  // w:t
        Empty(xml, QStringLiteral("w:br"));
        Empty(xml, QStringLiteral("w:br"));
      });
}

// pic:pic: the picture's name, the stored image and its frame at cx x cy EMU with the border.
void WritePicture(QXmlStreamWriter& xml, const QString& cx, const QString& cy) {
  xml.writeStartElement(QStringLiteral("pic:pic"));
  xml.writeStartElement(QStringLiteral("pic:nvPicPr"));
  Empty(xml, QStringLiteral("pic:cNvPr"), {{"id", "0"}, {"name", "image1.png"}});  // untranslated
  Empty(xml, QStringLiteral("pic:cNvPicPr"));
  xml.writeEndElement();  // pic:nvPicPr
  xml.writeStartElement(QStringLiteral("pic:blipFill"));
  Empty(xml, QStringLiteral("a:blip"), {{"r:embed", kImageRelId}});  // untranslated
  // An empty fillRect has no insets: the image is stretched over the whole frame, and cx and cy
  // alone decide its size on the page, whatever the PNG's pixel count.
  xml.writeStartElement(QStringLiteral("a:stretch"));
  Empty(xml, QStringLiteral("a:fillRect"));
  xml.writeEndElement();  // a:stretch
  xml.writeEndElement();  // pic:blipFill
  xml.writeStartElement(QStringLiteral("pic:spPr"));
  xml.writeStartElement(QStringLiteral("a:xfrm"));
  Empty(xml, QStringLiteral("a:off"), {{"x", "0"}, {"y", "0"}});
  // Must be the same cx and cy as wp:extent in WritePictureParagraph, which reserves the room in
  // the line for this frame.
  Empty(xml, QStringLiteral("a:ext"), {{"cx", cx}, {"cy", cy}});  // untranslated
  xml.writeEndElement();                                          // a:xfrm
  xml.writeStartElement(QStringLiteral("a:prstGeom"));
  xml.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
  Empty(xml, QStringLiteral("a:avLst"));
  xml.writeEndElement();  // a:prstGeom
  xml.writeStartElement(QStringLiteral("a:ln"));
  xml.writeAttribute(QStringLiteral("w"), QString::number(DocxDocument::kPictureBorderEmu));
  xml.writeStartElement(QStringLiteral("a:solidFill"));
  Empty(xml, QStringLiteral("a:srgbClr"), {{"val", "000000"}});  // untranslated
  xml.writeEndElement();                                         // a:solidFill
  Empty(xml, QStringLiteral("a:prstDash"), {{"val", "solid"}});  // untranslated
  xml.writeEndElement();                                         // a:ln
  xml.writeEndElement();                                         // pic:spPr
  xml.writeEndElement();                                         // pic:pic
}

// pixels is the logical size kept by AddPicture, not the pixel count of the stored PNG.
void WritePictureParagraph(QXmlStreamWriter& xml, QSize pixels) {
  // 400 pixels give 400 x 9525 = 3810000 EMU, or 4.17 inches. The product is taken in 64 bits
  // because an int would overflow above 225457 pixels.
  const QString cx = QString::number(qint64(pixels.width()) * DocxDocument::kEmuPerPixel);
  const QString cy = QString::number(qint64(pixels.height()) * DocxDocument::kEmuPerPixel);
  // The line is centred on the picture's edge, so 6350 / 2 = 3175 EMU of it stick out on each
  // side.
  const QString border = QString::number(DocxDocument::kPictureBorderEmu / 2);
  const QString size = QString::number(DocxDocument::kPictureHalfPoints);
  WriteCentredRun(
      xml,
      [&] {
        Empty(xml, QStringLiteral("w:sz"), {{"w:val", size}});    // untranslated
        Empty(xml, QStringLiteral("w:szCs"), {{"w:val", size}});  // untranslated
      },
      [&] {
        xml.writeStartElement(QStringLiteral("w:drawing"));
        xml.writeStartElement(QStringLiteral("wp:inline"));
        // Attributes have to be written before the first child element, which ends the start tag
        // of wp:inline.
        for (const char* side : {"distT", "distB", "distL", "distR"})  // untranslated
          xml.writeAttribute(QLatin1String(side), QStringLiteral("0"));
        Empty(xml, QStringLiteral("wp:extent"), {{"cx", cx}, {"cy", cy}});  // untranslated
        // Room for the half of the border line that lies outside the picture.
        Empty(xml, QStringLiteral("wp:effectExtent"),
              {{"l", border}, {"t", border}, {"r", border}, {"b", border}});
        // Drawing ids should be unique within a document; a second picture would need an id of its
        // own.
        Empty(xml, QStringLiteral("wp:docPr"),
              {{"id", "1"}, {"name", "Picture 1"}});  // untranslated
        xml.writeStartElement(QStringLiteral("wp:cNvGraphicFramePr"));
        Empty(xml, QStringLiteral("a:graphicFrameLocks"),
              {{"noChangeAspect", "1"}});  // untranslated
        xml.writeEndElement();             // wp:cNvGraphicFramePr
        xml.writeStartElement(QStringLiteral("a:graphic"));
        xml.writeStartElement(QStringLiteral("a:graphicData"));
        // Tells the reader which kind of graphic follows; it must equal the namespace bound to the
        // pic prefix in DocumentXml.
        xml.writeAttribute(QStringLiteral("uri"), kPictureUri);
        WritePicture(xml, cx, cy);
        xml.writeEndElement();  // a:graphicData
        xml.writeEndElement();  // a:graphic
        xml.writeEndElement();  // wp:inline
        xml.writeEndElement();  // w:drawing
      });
}

// The section: page size, margins, page borders and columns, in the schema's order.
void WriteSection(QXmlStreamWriter& xml, PaperSize paper) {
  const QSize page = PageTwips(paper);
  const QString margin = QString::number(DocxDocument::kMarginTwips);
  xml.writeStartElement(QStringLiteral("w:sectPr"));
  Empty(xml, QStringLiteral("w:pgSz"),
        {{"w:w", QString::number(page.width())},
         {"w:h", QString::number(page.height())},
         {"w:orient", "portrait"}});  // untranslated
  // The header and footer distances of 720 twips are half an inch, so they lie inside the one-inch
  // margins.
  Empty(xml, QStringLiteral("w:pgMar"),
        {{"w:top", margin},     // untranslated
         {"w:right", margin},   // untranslated
         {"w:bottom", margin},  // untranslated
         {"w:left", margin},    // untranslated
         {"w:header", "720"},   // untranslated
         {"w:footer", "720"},   // untranslated
         {"w:gutter", "0"}});   // untranslated
  // With offsetFrom set to page, w:space counts points from the paper's edge instead of from the
  // text: 24 points are 480 twips, a third of the 1440-twip margin.
  xml.writeStartElement(QStringLiteral("w:pgBorders"));
  xml.writeAttribute(QStringLiteral("w:offsetFrom"), QStringLiteral("page"));
  // These are child elements, so their order is fixed by the schema, unlike that of the margin
  // attributes above.
  for (const char* side : {"w:top", "w:left", "w:bottom", "w:right"})  // untranslated
    Empty(xml, QLatin1String(side),
          {{"w:val", "single"},                                          // untranslated
           {"w:sz", QString::number(DocxDocument::kPageBorderEighths)},  // untranslated
           {"w:space", "24"},                                            // untranslated
           {"w:color", "auto"}});                                        // untranslated
  xml.writeEndElement();                                                 // w:pgBorders
  Empty(xml, QStringLiteral("w:cols"), {{"w:space", "720"}});            // untranslated
  xml.writeEndElement();                                                 // w:sectPr
}

}  // namespace

// Only the US system selects Letter; a locale with the UK imperial system gets A4 like the metric
// ones.
PaperSize DefaultPaperSize(const QLocale& locale) {
  return locale.measurementSystem() == QLocale::ImperialUSSystem ? PaperSize::Letter
                                                                 : PaperSize::A4;
}

void DocxDocument::SetupPage(PaperSize paper) {
  paper_ = paper;
}

void DocxDocument::AddTitle(const QString& text) {
  title_ = text;
}

// The members are assigned only after encoding has succeeded, so a false result leaves an earlier
// picture in place.
bool DocxDocument::AddPicture(const QImage& picture) {
  if (picture.isNull()) return false;
  // A picture with a device pixel ratio keeps its size on the page and stores the finer pixels.
  const qreal ratio = picture.devicePixelRatio();
  // 96 / 0.0254 = 3779.5 dots per metre, rounded to 3780. A ratio of 2 gives 7560, so twice the
  // pixels still describe the same physical size.
  const int dotsPerMeter = qRound(3780 * ratio);  // 96 pixels per inch at ratio 1
  QImage stored = picture;
  stored.setDevicePixelRatio(1.0);
  stored.setDotsPerMeterX(dotsPerMeter);
  stored.setDotsPerMeterY(dotsPerMeter);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");  // untranslated
  if (!writer.write(stored)) return false;
  png_ = png;
  // Taken from picture, since the ratio of stored has been reset to 1: 800 x 600 pixels at ratio 2
  // give 400 x 300 here.
  pictureSize_ = picture.deviceIndependentSize().toSize();
  return true;
}

QByteArray DocxDocument::ContentTypesXml() const {
  return Part([](QXmlStreamWriter& xml) {
    xml.writeStartElement(QStringLiteral("Types"));
    xml.writeDefaultNamespace(
        QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
    Empty(xml, QStringLiteral("Default"),
          {{"Extension", "rels"}, {"ContentType", kRelationshipsType}});  // untranslated
    Empty(xml, QStringLiteral("Default"),
          {{"Extension", "xml"}, {"ContentType", "application/xml"}});  // untranslated
    Empty(xml, QStringLiteral("Default"),
          {{"Extension", "png"}, {"ContentType", "image/png"}});  // untranslated
    // The main part would otherwise fall under the xml default above and not be recognised as a
    // word-processor document.
    Empty(xml, QStringLiteral("Override"),
          {{"PartName", "/word/document.xml"}, {"ContentType", kMainPartType}});  // untranslated
    xml.writeEndElement();
  });
}

QByteArray DocxDocument::PackageRelationshipsXml() const {
  // The target is relative to the package root, whereas the image target in
  // DocumentRelationshipsXml is relative to the word folder.
  return RelationshipsXml(QStringLiteral("rId1"), kRelsNs + "/officeDocument",  // untranslated
                          QStringLiteral("word/document.xml"));
}

QByteArray DocxDocument::DocumentRelationshipsXml() const {
  return RelationshipsXml(kImageRelId, kRelsNs + QStringLiteral("/image"),
                          QStringLiteral("media/image1.png"));
}

QByteArray DocxDocument::DocumentXml() const {
  return Part([this](QXmlStreamWriter& xml) {
    xml.writeStartElement(QStringLiteral("w:document"));
    const QString drawing = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/");
    // Prefixes are bound as plain attributes because the element names already carry them; a
    // prefix used in the body or in WritePicture but not bound here would make the part invalid.
    xml.writeAttribute(QStringLiteral("xmlns:w"), kMainNs);
    xml.writeAttribute(QStringLiteral("xmlns:r"), kRelsNs);
    xml.writeAttribute(QStringLiteral("xmlns:wp"),
                       drawing + "wordprocessingDrawing");                 // untranslated
    xml.writeAttribute(QStringLiteral("xmlns:a"), drawing + "main");       // untranslated
    xml.writeAttribute(QStringLiteral("xmlns:pic"), drawing + "picture");  // untranslated
    xml.writeStartElement(QStringLiteral("w:body"));
    WriteTitleParagraph(xml, title_);
    if (!png_.isEmpty()) WritePictureParagraph(xml, pictureSize_);
    // The section properties must be the last child of w:body, where they govern the final
    // section, here the whole document.
    WriteSection(xml, paper_);
    xml.writeEndElement();  // w:body
    xml.writeEndElement();  // w:document
  });
}

QByteArray DocxDocument::Package(QString* error) const {
  ZipWriter zip;
  // Already compressed data (the PNG) is stored as it is.
  zip.Add(QStringLiteral("[Content_Types].xml"), ContentTypesXml());
  zip.Add(QStringLiteral("_rels/.rels"), PackageRelationshipsXml());
  zip.Add(QStringLiteral("word/document.xml"), DocumentXml());
  // The same test as in DocumentXml: without a picture nothing refers to the image id, so its
  // relationship and file are left out together and three parts remain.
  if (!png_.isEmpty()) {
    zip.Add(QStringLiteral("word/_rels/document.xml.rels"), DocumentRelationshipsXml());
    zip.Add(QStringLiteral("word/media/image1.png"), png_, false);
  }
  // The results of Add need no check above: ZipWriter remembers its first failure, and Finish then
  // returns an empty array.
  const QByteArray bytes = zip.Finish();
  if (bytes.isEmpty() && error) *error = zip.Error();
  return bytes;
}

}  // namespace norvane
