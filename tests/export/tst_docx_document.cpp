// The .docx package: the zip writer, the parts and their XML as a word processor reads them.
#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QtTest>

#include "export/docx_document.h"
#include "export/docx_reading.h"
#include "export/zip_reading.h"
#include "export/zip_writer.h"

using namespace norvane;
using namespace norvane::test;

namespace {

// A picture whose halves differ, so that a flipped or shifted copy does not pass for it.
QImage TestPicture(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.fillRect(QRect(QPoint(0, 0), size / 2), QColor(255, 255, 192));
  // A red 3 x 3 mark in the bottom right corner; at 435 x 435 it covers pixels 432 to 434 both
  // ways, so a picture cut short by one row or column shows.
  painter.fillRect(QRect(size.width() - 3, size.height() - 3, 3, 3), Qt::red);
  return image;
}

// The title goes in before the picture, and the tests count on it: paragraph 0 is the title,
// paragraph 1 the picture.
DocxDocument FullDocument(QSize pictureSize, PaperSize paper = PaperSize::A4) {
  DocxDocument document;
  document.SetupPage(paper);
  document.AddTitle(QStringLiteral("SuDoku"));
  document.AddPicture(TestPicture(pictureSize));
  return document;
}

QDomElement Body(const DocxDocument& document) {
  return Child(ParseXml(document.DocumentXml()).documentElement(), kW, "body");
}

// Collects the direct children of the body only. The loop steps over siblings of any name and
// keeps the "p" elements, so the section properties at the end of the body are left out of the
// count.
QList<QDomElement> Paragraphs(const QDomElement& body) {
  QList<QDomElement> paragraphs;
  for (QDomElement p = Child(body, kW, "p"); !p.isNull(); p = p.nextSiblingElement())
    if (p.localName() == "p") paragraphs.append(p);
  return paragraphs;
}

}  // namespace

// The tests share no state: each builds its own document or zip. The XML is parsed and looked up
// by element and attribute instead of being compared as text, so a change in white space or
// attribute order does not break them, while the order of child elements is checked where it
// matters.
class tst_docx_document : public QObject {
  Q_OBJECT

 private slots:
  void zipWriterKeepsOrderDataAndMethod();
  void zipWriterReportsARefusedEntry();
  void packageHoldsTheFivePartsContentTypesFirst();
  void contentTypesAndRelationshipsReachEveryPart();
  void titleIsCentredBoldUnderlined20PointWithTwoBreaks();
  void pictureIsCentredInlineAtPixelSizeWithBorder_data();
  void pictureIsCentredInlineAtPixelSizeWithBorder();
  void embeddedPngDecodesToThePicture();
  void pageIsPortraitWithDefaultMarginsAndHalfPointBorder_data();
  void pageIsPortraitWithDefaultMarginsAndHalfPointBorder();
  void paperFollowsTheLocale_data();
  void paperFollowsTheLocale();
  void nullPictureAddsNoPicture();
};

void tst_docx_document::zipWriterKeepsOrderDataAndMethod() {
  const QByteArray text = QByteArray("<a>").repeated(200);
  QByteArray binary;
  // 37 has no factor in common with 256, so the first 256 steps give every byte value once: 0, 37,
  // 74 and so on, with i = 7 giving 259 - 256 = 3. Zero bytes and bytes above 127 are therefore
  // covered.
  for (int i = 0; i < 1000; ++i) binary.append(char(i * 37 % 256));
  ZipWriter zip;
  // The names are deliberately out of alphabetical order, so a writer that sorted its entries
  // would fail the checks by index below.
  QVERIFY(zip.Add("z/last-name-first.xml", text));
  // The false asks for the data to be stored without compression; the method read back must be
  // ZIP_CM_STORE, while the entry added without this argument is deflated.
  QVERIFY(zip.Add("a.bin", binary, false));
  QVERIFY(zip.Add("m/empty", QByteArray()));
  const QByteArray bytes = zip.Finish();
  QVERIFY2(!bytes.isEmpty(), qPrintable(zip.Error()));
  QCOMPARE(zip.Error(), QString());

  bool ok = false;
  const QList<ZipEntry> entries = ReadZip(bytes, &ok);
  QVERIFY(ok);
  QCOMPARE(entries.size(), 3);
  QCOMPARE(entries[0].name, QString("z/last-name-first.xml"));
  QCOMPARE(entries[0].data, text);
  QCOMPARE(entries[0].method, ZIP_CM_DEFLATE);
  QCOMPARE(entries[1].name, QString("a.bin"));
  QCOMPARE(entries[1].data, binary);
  QCOMPARE(entries[1].method, ZIP_CM_STORE);
  QCOMPARE(entries[2].name, QString("m/empty"));
  // For the empty entry just the name and the data are checked; which method it gets is left open.
  QCOMPARE(entries[2].data, QByteArray());
}

void tst_docx_document::zipWriterReportsARefusedEntry() {
  ZipWriter zip;
  QVERIFY(zip.Add("word/document.xml", "<x/>"));
  // A name that is already in the zip is refused, and the error starts with that name.
  QVERIFY(!zip.Add("word/document.xml", "<y/>"));
  QVERIFY2(zip.Error().startsWith("word/document.xml: "), qPrintable(zip.Error()));
  QVERIFY(!zip.Add("other.xml", "<z/>"));  // nothing more after a failure
  // After a refused entry Finish() gives no bytes at all, not a zip of the entries that went in
  // before. The error still names the first failure, not the later "other.xml".
  QCOMPARE(zip.Finish(), QByteArray());
  QVERIFY(zip.Error().startsWith("word/document.xml: "));
}

void tst_docx_document::packageHoldsTheFivePartsContentTypesFirst() {
  const DocxDocument document = FullDocument({435, 435});
  QString error;
  bool ok = false;
  const QList<ZipEntry> entries = ReadZip(document.Package(&error), &ok);
  QVERIFY2(ok, qPrintable(error));
  QStringList names;
  for (const ZipEntry& entry : entries) names.append(entry.name);
  // Tools that sniff the zip (file(1), hence xdg-open) look for the content types first.
  QCOMPARE(names, QStringList({"[Content_Types].xml", "_rels/.rels", "word/document.xml",
                               "word/_rels/document.xml.rels", "word/media/image1.png"}));
  for (const ZipEntry& entry : entries)
    if (entry.name.endsWith(".xml") || entry.name.endsWith(".rels"))
      QVERIFY2(!ParseXml(entry.data).isNull(), qPrintable(entry.name + " is not well-formed"));
  // The packaged part has to be byte for byte what DocumentXml() returns. The tests that parse
  // DocumentXml() directly rest on this to speak for the packaged document as well.
  QCOMPARE(EntryData(entries, "word/document.xml"), document.DocumentXml());
}

void tst_docx_document::contentTypesAndRelationshipsReachEveryPart() {
  const DocxDocument document = FullDocument({435, 435});
  const QDomElement types = ParseXml(document.ContentTypesXml()).documentElement();
  QCOMPARE(types.namespaceURI(), kContentTypes);
  QMap<QString, QString> defaults;
  // Gathers the defaults in a map by extension, so their order is free. nextSiblingElement()
  // compares the tag name as written, so the loop finds further entries only while they carry no
  // namespace prefix.
  for (QDomElement e = Child(types, kContentTypes, "Default"); !e.isNull();
       e = e.nextSiblingElement("Default"))
    defaults[e.attribute("Extension")] = e.attribute("ContentType");
  QCOMPARE(defaults.value("rels"),
           QString("application/vnd.openxmlformats-package.relationships+xml"));
  QCOMPARE(defaults.value("png"), QString("image/png"));
  const QDomElement main = Child(types, kContentTypes, "Override");
  QCOMPARE(main.attribute("PartName"), QString("/word/document.xml"));
  QCOMPARE(
      main.attribute("ContentType"),
      QString("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"));

  const QDomElement package = Child(ParseXml(document.PackageRelationshipsXml()).documentElement(),
                                    kPackageRels, "Relationship");
  // The package's own relationships are how a reader finds the main part: it looks for the type
  // ending in /officeDocument and follows the target, here relative to the root of the package.
  QCOMPARE(package.attribute("Type"), kR + "/officeDocument");
  QCOMPARE(package.attribute("Target"), QString("word/document.xml"));

  const QDomElement image = Child(ParseXml(document.DocumentRelationshipsXml()).documentElement(),
                                  kPackageRels, "Relationship");
  QCOMPARE(image.attribute("Type"), kR + "/image");
  // This target is relative to the folder of the document part, so media/image1.png means
  // word/media/image1.png, the name of the entry in the zip.
  QCOMPARE(image.attribute("Target"), QString("media/image1.png"));
  const QList<QDomElement> blips = Descendants(Body(document), kA, "blip");
  QCOMPARE(blips.size(), 1);
  // The id in the drawing is compared with the one in the relationships instead of a fixed text:
  // the value may change, but both places must change together or the picture cannot be found.
  QCOMPARE(Attr(blips[0], kR, "embed"), image.attribute("Id"));
}

void tst_docx_document::titleIsCentredBoldUnderlined20PointWithTwoBreaks() {
  const QList<QDomElement> paragraphs = Paragraphs(Body(FullDocument({435, 435})));
  QCOMPARE(paragraphs.size(), 2);
  const QDomElement title = paragraphs[0];
  QCOMPARE(Attr(Path(title, kW, {"pPr", "jc"}), kW, "val"), QString("center"));
  const QDomElement run = Child(title, kW, "r");
  QCOMPARE(ChildNames(run), QStringList({"rPr", "t", "br", "br"}));
  QCOMPARE(Child(run, kW, "t").text(), QString("SuDoku"));
  const QDomElement format = Child(run, kW, "rPr");
  // Word rejects run properties out of the schema's order.
  QCOMPARE(ChildNames(format), QStringList({"b", "bCs", "sz", "szCs", "u"}));
  QVERIFY(!Child(format, kW, "b").hasAttributeNS(kW, "val"));  // plain <w:b/> is on
  // Font sizes are in half-points, so 40 is 20 points.
  QCOMPARE(Attr(Child(format, kW, "sz"), kW, "val"), QString("40"));
  QCOMPARE(Attr(Child(format, kW, "u"), kW, "val"), QString("single"));
}

void tst_docx_document::pictureIsCentredInlineAtPixelSizeWithBorder_data() {
  QTest::addColumn<QSize>("pixels");
  QTest::addColumn<QString>("cx");
  QTest::addColumn<QString>("cy");
  // Drawing sizes are in EMU, 914400 to the inch. At 96 pixels per inch a pixel is 9525 EMU, so
  // 435 pixels give 435 x 9525 = 4143375.
  QTest::newRow("grid 435 x 435") << QSize(435, 435) << "4143375"
                                  << "4143375";
  // Unequal sides show up a swapped width and height: 120 x 9525 = 1143000 and 80 x 9525 = 762000.
  QTest::newRow("wide 120 x 80") << QSize(120, 80) << "1143000"
                                 << "762000";
}

void tst_docx_document::pictureIsCentredInlineAtPixelSizeWithBorder() {
  QFETCH(QSize, pixels);
  QFETCH(QString, cx);
  QFETCH(QString, cy);
  const QDomElement paragraph = Paragraphs(Body(FullDocument(pixels)))[1];
  QCOMPARE(Attr(Path(paragraph, kW, {"pPr", "jc"}), kW, "val"), QString("center"));
  // Again half-points: 28 is 14 points.
  QCOMPARE(Attr(Path(paragraph, kW, {"r", "rPr", "sz"}), kW, "val"), QString("28"));

  const QDomElement inlined = Child(Path(paragraph, kW, {"r", "drawing"}), kWp, "inline");
  // The schema fixes the order of these children, so the whole list of names is compared instead
  // of looking for each one.
  QCOMPARE(ChildNames(inlined),
           QStringList({"extent", "effectExtent", "docPr", "cNvGraphicFramePr", "graphic"}));
  QCOMPARE(Child(inlined, kWp, "extent").attribute("cx"), cx);
  QCOMPARE(Child(inlined, kWp, "extent").attribute("cy"), cy);
  QVERIFY(Child(inlined, kWp, "docPr").attribute("id").toInt() > 0);

  const QDomElement pic =
      Path(Child(inlined, kA, "graphic"), kA, {"graphicData"}).firstChildElement();
  QCOMPARE(pic.namespaceURI(), kPic);
  QCOMPARE(ChildNames(pic), QStringList({"nvPicPr", "blipFill", "spPr"}));
  const QDomElement shape = Child(pic, kPic, "spPr");
  QCOMPARE(ChildNames(shape), QStringList({"xfrm", "prstGeom", "ln"}));
  // The size stands in the file twice, in the inline's extent and in the shape's transform, and
  // the two must agree.
  QCOMPARE(Path(shape, kA, {"xfrm", "ext"}).attribute("cx"), cx);
  QCOMPARE(Path(shape, kA, {"xfrm", "ext"}).attribute("cy"), cy);
  const QDomElement line = Child(shape, kA, "ln");
  QCOMPARE(line.attribute("w"), QString("6350"));  // half a point
  QCOMPARE(Path(line, kA, {"solidFill", "srgbClr"}).attribute("val"), QString("000000"));
  QCOMPARE(Child(line, kA, "prstDash").attribute("val"), QString("solid"));
}

void tst_docx_document::embeddedPngDecodesToThePicture() {
  const QImage picture = TestPicture({435, 435});
  DocxDocument document;
  QVERIFY(document.AddPicture(picture));
  bool ok = false;
  const QByteArray png = EntryData(ReadZip(document.Package(), &ok), "word/media/image1.png");
  QVERIFY(ok);
  QBuffer buffer;
  buffer.setData(png);
  QImageReader reader(&buffer, "png");
  const QImage decoded = reader.read();
  QVERIFY2(!decoded.isNull(), qPrintable(reader.errorString()));
  // The PNG reader may choose another pixel format, and images of different formats do not compare
  // equal, so the decoded one is converted to the format of the original first.
  QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), picture);
  // PNG keeps its resolution in pixels per metre: 96 / 0.0254 = 3779.5, rounded to 3780. The
  // comparison of the images does not cover this, so it is checked by itself.
  QCOMPARE(decoded.dotsPerMeterX(), 3780);  // 96 pixels per inch
}

void tst_docx_document::pageIsPortraitWithDefaultMarginsAndHalfPointBorder_data() {
  QTest::addColumn<PaperSize>("paper");
  QTest::addColumn<QString>("width");
  QTest::addColumn<QString>("height");
  // Page sizes are in twentieths of a point, 1440 to the inch. A4 is 210 x 297 mm: 210 / 25.4 x
  // 1440 = 11905.5, rounded to 11906. Letter is 8.5 x 11 inches, which gives 12240 x 15840.
  QTest::newRow("A4") << PaperSize::A4 << "11906"
                      << "16838";
  QTest::newRow("Letter") << PaperSize::Letter << "12240"
                          << "15840";
}

void tst_docx_document::pageIsPortraitWithDefaultMarginsAndHalfPointBorder() {
  QFETCH(PaperSize, paper);
  QFETCH(QString, width);
  QFETCH(QString, height);
  const QDomElement body = Body(FullDocument({435, 435}, paper));
  // The section properties that hold for the whole document must be the last child of the body,
  // after the paragraphs.
  QCOMPARE(body.lastChildElement().localName(), QString("sectPr"));
  const QDomElement section = Child(body, kW, "sectPr");
  QCOMPARE(ChildNames(section), QStringList({"pgSz", "pgMar", "pgBorders", "cols"}));

  const QDomElement size = Child(section, kW, "pgSz");
  QCOMPARE(Attr(size, kW, "w"), width);
  QCOMPARE(Attr(size, kW, "h"), height);
  QCOMPARE(Attr(size, kW, "orient"), QString("portrait"));
  const QDomElement margins = Child(section, kW, "pgMar");
  // 1440 twentieths of a point are one inch.
  for (const char* side : {"top", "right", "bottom", "left"})
    QCOMPARE(Attr(margins, kW, side), QString("1440"));

  const QDomElement borders = Child(section, kW, "pgBorders");
  // The distance of the border is measured from the edge of the page, not from the text.
  QCOMPARE(Attr(borders, kW, "offsetFrom"), QString("page"));
  QCOMPARE(ChildNames(borders), QStringList({"top", "left", "bottom", "right"}));
  // The names were compared just before, so this loop is known to visit all four sides and cannot
  // pass on an empty list.
  for (QDomElement side = borders.firstChildElement(); !side.isNull();
       side = side.nextSiblingElement()) {
    QCOMPARE(Attr(side, kW, "val"), QString("single"));
    QCOMPARE(Attr(side, kW, "sz"), QString("4"));  // eighths of a point
  }
}

void tst_docx_document::paperFollowsTheLocale_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<PaperSize>("paper");
  QTest::newRow("en_US") << "en_US" << PaperSize::Letter;
  QTest::newRow("en_GB") << "en_GB" << PaperSize::A4;
  QTest::newRow("de_DE") << "de_DE" << PaperSize::A4;
  // The C locale names no country, and has to end up with A4.
  QTest::newRow("C") << "C" << PaperSize::A4;
}

void tst_docx_document::paperFollowsTheLocale() {
  QFETCH(QString, locale);
  QFETCH(PaperSize, paper);
  QCOMPARE(DefaultPaperSize(QLocale(locale)), paper);
}

void tst_docx_document::nullPictureAddsNoPicture() {
  DocxDocument document;
  document.AddTitle("SuDoku");
  // A null image is refused with false, but the document stays usable: the title is kept and the
  // package can still be written and read.
  QVERIFY(!document.AddPicture(QImage()));
  QVERIFY(Descendants(Body(document), kW, "drawing").isEmpty());
  bool ok = false;
  const QList<ZipEntry> entries = ReadZip(document.Package(), &ok);
  QVERIFY(ok);
  QCOMPARE(EntryData(entries, "word/media/image1.png"), QByteArray());
  // Two entries fewer than the five of a document with a picture: the image is gone, and another
  // part with it.
  QCOMPARE(entries.size(), 3);
}

QTEST_MAIN(tst_docx_document)
#include "tst_docx_document.moc"
