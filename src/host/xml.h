// XML documents: load from text or a file, walk and edit the tree, save. Document type
// declarations are skipped and no external entity is ever read.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class XmlNodeType { None, Document, Element, Text, CData, Comment, Declaration, Other };

enum class XmlErrorKind { None, FileNotFound, Unreadable, NoRootElement, Malformed, WriteFailed };

// The outcome of a load or save; a failure carries a message for the log.
struct [[nodiscard]] XmlStatus {
  XmlErrorKind error = XmlErrorKind::None;
  std::string message;
  bool ok() const { return error == XmlErrorKind::None; }
  explicit operator bool() const { return ok(); }
};

class XmlDocument;

// A handle to a node of a document; valid while its document lives. An empty handle reads as
// nothing and ignores edits.
class XmlNode {
 public:
  XmlNode() = default;
  explicit operator bool() const { return node_ != nullptr; }
  bool operator==(const XmlNode& o) const { return node_ == o.node_; }

  XmlNodeType type() const;
  // The tag of an element; "#text", "#cdata-section", "#comment" or "#document" otherwise.
  std::string name() const;
  // The text of every text node below, in document order (a text node's own text).
  std::string innerText() const;
  // Replaces the children by one text node (a text node's own text).
  void setInnerText(std::string_view text);

  XmlNode parent() const;
  std::vector<XmlNode> childNodes() const;
  // The first child element named name (any element when name is empty).
  XmlNode firstChild(std::string_view name = {}) const;
  // Every element below this node named name ("*": all), in document order.
  std::vector<XmlNode> getElementsByTagName(std::string_view name) const;

  // Moves child (new or already placed in the same document) to the end of this node's children.
  // Returns it, or an empty handle when it can't go there (another document, or this node is inside it).
  XmlNode appendChild(XmlNode child);
  // Detaches a child of this node; the returned node may be appended again.
  XmlNode removeChild(XmlNode child);

 private:
  friend class XmlDocument;
  XmlNode(void* node, const XmlDocument* doc) : node_(node), doc_(doc) {}
  static void* holderOf(const XmlDocument* doc);
  void* node_ = nullptr;
  const XmlDocument* doc_ = nullptr;
};

class XmlDocument {
 public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(XmlDocument&&) noexcept;
  XmlDocument& operator=(XmlDocument&&) noexcept;

  // Replaces the content. On failure the document is left empty.
  XmlStatus loadXml(std::string_view text);
  XmlStatus load(const std::string& path);

  // The document node: its children are the declaration, comments and the root element.
  XmlNode document() const;
  XmlNode documentElement() const;
  std::vector<XmlNode> childNodes() const { return document().childNodes(); }
  std::vector<XmlNode> getElementsByTagName(std::string_view name) const {
    return document().getElementsByTagName(name);
  }
  XmlNode appendChild(XmlNode child) { return document().appendChild(child); }
  XmlNode removeChild(XmlNode child) { return document().removeChild(child); }

  // New nodes belong to this document but to no parent until appended.
  XmlNode createElement(std::string_view name);
  XmlNode createTextNode(std::string_view text);

  // The whole document as indented text.
  std::string toString() const;
  // Writes toString() to path as one atomic whole-file write.
  XmlStatus save(const std::string& path) const;

 private:
  friend class XmlNode;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace host
