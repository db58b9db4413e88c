/*
 * Wraps a pugixml tree behind small node handles, each a raw node pointer plus its document. New
 * and removed nodes are parked under a hidden holder element beside the root, and appendChild
 * moves them from there into the visible tree. Since the holder is a child of the document node,
 * whatever walks, searches or prints the tree has to leave it out. Loading discards the whole
 * tree, so handles taken before a load must not be used after it.
 */
#include "host/xml.h"

#include <pugixml.hpp>

#include <sstream>

#include "host/files.h"
#include "host/log.h"

namespace host {

// Detached nodes live under a holder element of the same document, which is never shown.
struct XmlDocument::Impl {
  pugi::xml_document doc;
  pugi::xml_node holder;
  Impl() { holder = doc.append_child(pugi::node_element); }
  void clear() {
    // The reset destroys the holder with everything else, so a new one has to follow at once.
    doc.reset();
    holder = doc.append_child(pugi::node_element);
  }
};

namespace {

// The header holds nodes as void pointers and so needs no pugixml types; raw and handle convert
// between the two forms.
pugi::xml_node raw(void* p) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(p)); }
void* handle(pugi::xml_node n) { return n.internal_object(); }

// A handle without a document has a null holder, which matches no node.
bool isHolder(void* holder, pugi::xml_node n) { return holder && n.internal_object() == holder; }

// Appends text in document order and passes over comments: an element holding x, a child with y,
// then z gives xyz.
void collectText(pugi::xml_node n, std::string& out) {
  for (auto c : n.children()) {
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
    else if (c.type() == pugi::node_element) collectText(c, out);
  }
}

// Line and position of a byte offset, counted from 1.
std::string where(std::string_view text, ptrdiff_t offset) {
  int line = 1, pos = 1;
  for (ptrdiff_t i = 0; i < offset && i < static_cast<ptrdiff_t>(text.size()); ++i) {
    if (text[i] == '\n') {
      ++line;
      pos = 1;
    } else {
      ++pos;
    }
  }
  return str("Line ", line, ", position ", pos, ".");
}

}  // namespace

// ---------------- nodes ----------------

void* XmlNode::holderOf(const XmlDocument* doc) { return doc ? handle(doc->impl_->holder) : nullptr; }

XmlNodeType XmlNode::type() const {
  switch (raw(node_).type()) {
    case pugi::node_null: return XmlNodeType::None;
    case pugi::node_document: return XmlNodeType::Document;
    case pugi::node_element: return XmlNodeType::Element;
    case pugi::node_pcdata: return XmlNodeType::Text;
    case pugi::node_cdata: return XmlNodeType::CData;
    case pugi::node_comment: return XmlNodeType::Comment;
    case pugi::node_declaration: return XmlNodeType::Declaration;
    default: return XmlNodeType::Other;
  }
}

std::string XmlNode::name() const {
  switch (type()) {
    case XmlNodeType::Element:
    case XmlNodeType::Declaration: return raw(node_).name();
    case XmlNodeType::Text: return "#text";
    case XmlNodeType::CData: return "#cdata-section";
    case XmlNodeType::Comment: return "#comment";
    case XmlNodeType::Document: return "#document";
    default: return "";
  }
}

std::string XmlNode::innerText() const {
  auto n = raw(node_);
  if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata || n.type() == pugi::node_comment)
    return n.value();
  std::string out;
  // Only an element gathers text from below; the document node gives an empty string.
  if (n.type() == pugi::node_element) collectText(n, out);
  return out;
}

void XmlNode::setInnerText(std::string_view text) {
  auto n = raw(node_);
  // Copied because pugixml needs a terminated string here, which a string_view does not promise.
  std::string value(text);
  if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata || n.type() == pugi::node_comment) {
    n.set_value(value.c_str());
    return;
  }
  if (n.type() != pugi::node_element) return;
  n.remove_children();
  // Empty text leaves the element without children instead of adding an empty text node.
  if (!value.empty()) n.append_child(pugi::node_pcdata).set_value(value.c_str());
}

XmlNode XmlNode::parent() const {
  auto p = raw(node_).parent();
  // A detached node really sits under the holder; it is reported as having no parent so that
  // callers never get the holder.
  if (!p || isHolder(holderOf(doc_), p)) return {};
  return {handle(p), doc_};
}

std::vector<XmlNode> XmlNode::childNodes() const {
  std::vector<XmlNode> out;
  auto impl = holderOf(doc_);
  for (auto c : raw(node_).children())
    if (!isHolder(impl, c)) out.push_back({handle(c), doc_});
  return out;
}

XmlNode XmlNode::firstChild(std::string_view name) const {
  auto impl = holderOf(doc_);
  for (auto c : raw(node_).children())
    if (c.type() == pugi::node_element && !isHolder(impl, c) && (name.empty() || name == c.name()))
      return {handle(c), doc_};
  return {};
}

std::vector<XmlNode> XmlNode::getElementsByTagName(std::string_view name) const {
  std::vector<XmlNode> out;
  auto top = raw(node_);
  if (!top) return out;
  auto impl = holderOf(doc_);
  // Depth first, in document order, without recursion.
  pugi::xml_node n = top.first_child();
  while (n) {
    bool descend = false;
    if (n.type() == pugi::node_element && !isHolder(impl, n)) {
      if (name == "*" || name == n.name()) out.push_back({handle(n), doc_});
      // The holder is not entered, so detached nodes are not found from the document node.
      descend = n.first_child();
    }
    if (descend) {
      n = n.first_child();
      continue;
    }
    while (n && n != top && !n.next_sibling()) n = n.parent();
    // The climb above stops at the first ancestor with a next sibling; reaching top instead means
    // the whole subtree has been visited.
    if (!n || n == top) break;
    n = n.next_sibling();
  }
  return out;
}

XmlNode XmlNode::appendChild(XmlNode child) {
  auto n = raw(node_), c = raw(child.node_);
  // pugixml moves nodes only within one document, so a child of another is refused here.
  if (!n || !c || child.doc_ != doc_ || c.type() == pugi::node_document) return {};
  if (n.type() != pugi::node_element && n.type() != pugi::node_document) return {};
  // A move keeps the node itself, so other handles to the child and to nodes below it stay usable.
  auto moved = n.append_move(c);
  if (!moved) return {};
  return {handle(moved), doc_};
}

XmlNode XmlNode::removeChild(XmlNode child) {
  auto n = raw(node_), c = raw(child.node_);
  if (!n || !c || c.parent() != n || !doc_) return {};
  // Parked under the holder instead of removed, because pugixml frees a removed node and the
  // returned handle would point at nothing.
  auto moved = doc_->impl_->holder.append_move(c);
  if (!moved) return {};
  return {handle(moved), doc_};
}

// ---------------- documents ----------------

XmlDocument::XmlDocument() : impl_(std::make_unique<Impl>()) {}
// The destructor and moves are defaulted here, where Impl is complete, as unique_ptr must be able
// to delete it.
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

XmlStatus XmlDocument::loadXml(std::string_view text) {
  // This also destroys the holder, so impl_->holder must not be used until it is made again at the
  // end.
  impl_->doc.reset();
  // No doctype node is kept and entities other than the predefined ones and character
  // references are left as they are: nothing outside the text is ever read. Parsed as a
  // fragment so that text outside the root element is seen, and refused, below.
  auto result = impl_->doc.load_buffer(
      text.data(), text.size(),
      pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_fragment,
      pugi::encoding_utf8);
  XmlStatus status;
  if (result.status == pugi::status_no_document_element) {
    status = {XmlErrorKind::NoRootElement, "Root element is missing."};
  } else if (!result) {
    status = {XmlErrorKind::Malformed, str(result.description(), ". ", where(text, result.offset))};
  } else {
    // Fragment parsing accepts several top-level elements or none, so the rule of exactly one root
    // is checked by counting.
    int elements = 0;
    for (auto c : impl_->doc.children()) {
      if (c.type() == pugi::node_element) ++elements;
      // Whitespace between top-level nodes makes no text node with these flags, so only real text
      // gets here.
      if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
        status = {XmlErrorKind::Malformed, "Data at the root level is invalid."};
        break;
      }
    }
    if (status.ok() && elements == 0) status = {XmlErrorKind::NoRootElement, "Root element is missing."};
    if (status.ok() && elements > 1) status = {XmlErrorKind::Malformed, "There are multiple root elements."};
  }
  if (!status.ok()) impl_->doc.reset();
  // Added on success and failure alike, and only after the count, where it would have passed for a
  // second root element.
  impl_->holder = impl_->doc.append_child(pugi::node_element);
  return status;
}

XmlStatus XmlDocument::load(const std::string& path) {
  if (!Files::Exists(path)) {
    // A failed load drops the old content too, but leaves a holder so that new nodes can still be
    // created.
    impl_->clear();
    return {XmlErrorKind::FileNotFound, str("Could not find file '", path, "'.")};
  }
  auto text = Files::ReadText(path);
  if (!text) {
    impl_->clear();
    return {XmlErrorKind::Unreadable, str("Could not read file '", path, "'.")};
  }
  return loadXml(*text);
}

XmlNode XmlDocument::document() const { return {handle(impl_->doc), this}; }

// With no name given, firstChild takes any element, passing over the declaration, comments and the
// holder.
XmlNode XmlDocument::documentElement() const { return document().firstChild(); }

XmlNode XmlDocument::createElement(std::string_view name) {
  std::string n(name);
  // The node needs a parent to exist in pugixml, so it starts under the holder.
  return {handle(impl_->holder.append_child(n.c_str())), this};
}

XmlNode XmlDocument::createTextNode(std::string_view text) {
  std::string t(text);
  auto node = impl_->holder.append_child(pugi::node_pcdata);
  node.set_value(t.c_str());
  return {handle(node), this};
}

std::string XmlDocument::toString() const {
  std::ostringstream out;
  // Top-level nodes are printed one by one, because printing the document as a whole would write
  // out the holder and the detached nodes in it.
  for (auto c : impl_->doc.children())
    if (c != impl_->holder) c.print(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

XmlStatus XmlDocument::save(const std::string& path) const {
  if (!Files::WriteText(path, toString())) return {XmlErrorKind::WriteFailed, str("Could not write file '", path, "'.")};
  return {};
}

}  // namespace host
