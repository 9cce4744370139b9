// Reading the XML parts of a .docx back in tests: namespace-aware lookups by local name.
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>

namespace norvane::test {

inline const QString kW =
    QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
inline const QString kR =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
inline const QString kWp =
    QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
inline const QString kA = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
inline const QString kPic =
    QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");
inline const QString kContentTypes =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
inline const QString kPackageRels =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");

// The parsed part; a null document when xml is not well-formed.
inline QDomDocument ParseXml(const QByteArray& xml) {
  QDomDocument document;
  if (!document.setContent(xml, true)) return {};
  return document;
}

// The first child element of parent in namespace ns called name; null when there is none.
inline QDomElement Child(const QDomElement& parent, const QString& ns, const QString& name) {
  for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
    if (e.namespaceURI() == ns && e.localName() == name) return e;
  return {};
}

// Child(...Child(root, ns, path[0])..., path[n]), all in namespace ns.
inline QDomElement Path(QDomElement e, const QString& ns, const QStringList& path) {
  for (const QString& name : path) e = Child(e, ns, name);
  return e;
}

// The local names of parent's child elements, in order.
inline QStringList ChildNames(const QDomElement& parent) {
  QStringList names;
  for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
    names.append(e.localName());
  return names;
}

// Every element below root (at any depth) in namespace ns called name, in document order.
inline QList<QDomElement> Descendants(const QDomElement& root, const QString& ns,
                                      const QString& name) {
  QList<QDomElement> found;
  const QDomNodeList nodes = root.elementsByTagNameNS(ns, name);
  for (int i = 0; i < nodes.size(); ++i) found.append(nodes.at(i).toElement());
  return found;
}

// An attribute in namespace ns (w:val and the like).
inline QString Attr(const QDomElement& e, const QString& ns, const QString& name) {
  return e.attributeNS(ns, name);
}

}  // namespace norvane::test
