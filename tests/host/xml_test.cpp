/*
 * Checks the XML document class: parsing text into nodes, editing and saving a tree, reporting bad
 * input, and handling document type declarations. Nodes are handles into their document, created
 * detached and placed by appendChild. Loading and saving return a status that tests as true on
 * success and otherwise carries an error kind and a message.
 */
#include <gtest/gtest.h>

#include "host/files.h"
#include "host/xml.h"
#include "temp_dir.h"

using namespace host;

namespace {

// Mixes line breaks between elements, an escaped character, a CDATA section and a second, deeper
// <a>, each of which a check below depends on.
const char* kSquad =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<!-- squad -->\n"
    "<Player>\n"
    "  <a>Ali</a><b>Bo &amp; Co</b>\n"
    "  <c><![CDATA[<Cy>]]></c>\n"
    "  <nested><a>Deep</a></nested>\n"
    "</Player>\n";

std::vector<std::string> names(const std::vector<XmlNode>& nodes) {
  std::vector<std::string> out;
  for (auto& n : nodes) out.push_back(n.name() + "=" + n.innerText());
  return out;
}

TEST(Xml, ReadsElementsChildNodesAndInnerText) {
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXml(kSquad));
  XmlNode root = doc.documentElement();
  EXPECT_EQ(root.name(), "Player");
  EXPECT_EQ(root.parent().type(), XmlNodeType::Document);
  EXPECT_EQ(names(root.childNodes()),
            (std::vector<std::string>{"a=Ali", "b=Bo & Co", "c=<Cy>", "nested=Deep"}));
  // The search goes through all depths in document order, while the child list above stops at the
  // first level.
  EXPECT_EQ(names(doc.getElementsByTagName("a")), (std::vector<std::string>{"a=Ali", "a=Deep"}));
  // Player, a, b, c, nested and the inner a make six.
  EXPECT_EQ(doc.getElementsByTagName("*").size(), 6u);
  EXPECT_TRUE(doc.getElementsByTagName("k").empty());
  EXPECT_EQ(root.innerText(), "AliBo & Co<Cy>Deep");
  EXPECT_EQ(root.firstChild("c").childNodes()[0].name(), "#cdata-section");
  // Index 1, because the XML declaration is the document's first child.
  EXPECT_EQ(names(doc.childNodes())[1], "#comment= squad ");
}

TEST(Xml, EditsAndSavesRoundTrip) {
  testutil::TempDir dir;
  XmlDocument doc;
  XmlNode root = doc.appendChild(doc.createElement("Player"));
  for (const char* tag : {"a", "b", "c"}) {
    XmlNode e = doc.createElement(tag);
    EXPECT_FALSE(e.parent());  // created detached
    // These characters have a meaning in XML, so they come back intact only if saving escapes them
    // and loading undoes it.
    e.setInnerText(std::string("Name ") + tag + " <&>\"");
    root.appendChild(e);
  }
  XmlNode b = root.firstChild("b");
  EXPECT_EQ(root.removeChild(b), b);
  EXPECT_FALSE(b.parent());
  // The node returns behind c, so the order expected after loading is a, c, b.
  root.appendChild(b);  // a removed node can go back, at the end
  root.firstChild("a").setInnerText("");
  EXPECT_FALSE(root.appendChild(root)) << "a node can't go inside itself";
  XmlDocument other;
  EXPECT_FALSE(root.appendChild(other.createElement("x"))) << "nodes stay in their document";

  std::string path = dir.file("Saudi Arabia.xml");
  ASSERT_TRUE(doc.save(path));
  XmlDocument back;
  ASSERT_TRUE(back.load(path));
  EXPECT_EQ(names(back.documentElement().childNodes()),
            (std::vector<std::string>{"a=", "c=Name c <&>\"", "b=Name b <&>\""}));
  EXPECT_EQ(back.toString(), doc.toString());
}

TEST(Xml, BadInputIsAnErrorTheCallerSees) {
  struct Case {
    const char* text;
    XmlErrorKind kind;
  } cases[] = {
      {"", XmlErrorKind::NoRootElement},
      {"<?xml version=\"1.0\"?>\n<!-- only a comment -->", XmlErrorKind::NoRootElement},
      {"<Player><a>x</b></Player>", XmlErrorKind::Malformed},
      {"<Player><a>x</a>", XmlErrorKind::Malformed},
      {"<Player a=>", XmlErrorKind::Malformed},
      {"<a/><b/>", XmlErrorKind::Malformed},
      {"<a/>trailing", XmlErrorKind::Malformed},
      {"\x01\x02\xff", XmlErrorKind::Malformed},
  };
  for (auto& c : cases) {
    XmlDocument doc;
    // Gives the document a root first, so the empty check below proves that the failed load
    // removed it.
    ASSERT_TRUE(doc.loadXml("<old/>"));
    XmlStatus s = doc.loadXml(c.text);
    EXPECT_EQ(s.error, c.kind) << c.text;
    EXPECT_FALSE(s.message.empty());
    EXPECT_FALSE(doc.documentElement()) << "a failed load leaves the document empty";
  }
  XmlDocument doc;
  // The wrong closing tag is on the second line, and the message has to say so.
  EXPECT_NE(doc.loadXml("<Player>\n  <a>x</b>").message.find("Line 2"), std::string::npos);
  testutil::TempDir dir;
  EXPECT_EQ(doc.load(dir.file("none.xml")).error, XmlErrorKind::FileNotFound);
  // A directory exists but can't be read as a file, so it gets another error kind than a missing
  // path.
  EXPECT_EQ(doc.load(dir.path).error, XmlErrorKind::Unreadable);
  // The folder "missing" is not there, so the file can't be created.
  EXPECT_EQ(doc.save(dir.file("missing/x.xml")).error, XmlErrorKind::WriteFailed);
}

TEST(Xml, DocumentTypesAndExternalEntitiesAreNotFollowed) {
  testutil::TempDir dir;
  ASSERT_TRUE(Files::WriteText(dir.file("secret.txt"), "SECRET"));
  // Declares one entity that points to a file and one with inline text. Loading must succeed, but
  // neither may show up in the text.
  std::string text = "<!DOCTYPE Player [<!ENTITY x SYSTEM \"file://" + dir.file("secret.txt") +
                     "\"><!ENTITY y \"expanded\">]>\n<Player><a>&x;</a><b>&y;</b><c>&lt;&#65;</c></Player>";
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXml(text));
  std::string all = doc.documentElement().innerText();
  EXPECT_EQ(all.find("SECRET"), std::string::npos);
  EXPECT_EQ(all.find("expanded"), std::string::npos);
  // Built-in and numeric references are still resolved: &lt; gives < and &#65; gives A.
  EXPECT_EQ(doc.documentElement().firstChild("c").innerText(), "<A");
  EXPECT_EQ(doc.toString().find("DOCTYPE"), std::string::npos);
}

}  // namespace
