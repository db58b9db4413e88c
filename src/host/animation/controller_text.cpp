#include "host/animation/controller_text.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "host/log.h"

namespace host {

namespace {

struct ParseError {
  std::string message;
};

// Splits a line into words; quoted words keep their spaces; "#" outside quotes ends the line.
std::vector<std::string> words(std::string_view line, int lineNo) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    char ch = line[i];
    if (ch == ' ' || ch == '\t' || ch == '\r') {
      ++i;
    } else if (ch == '#') {
      break;
    } else if (ch == '"') {
      size_t end = line.find('"', i + 1);
      if (end == std::string_view::npos) throw ParseError{str("line ", lineNo, ": unclosed quote")};
      out.emplace_back(line.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      size_t end = i;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' && line[end] != '#')
        ++end;
      out.emplace_back(line.substr(i, end - i));
      i = end;
    }
  }
  return out;
}

class Parser {
 public:
  explicit Parser(bool clipsOnly) : clipsOnly_(clipsOnly) {}

  void parse(std::string_view text) {
    size_t pos = 0;
    while (pos <= text.size()) {
      size_t nl = text.find('\n', pos);
      std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
      ++lineNo_;
      w_ = words(line, lineNo_);
      if (!w_.empty()) statement();
      if (nl == std::string_view::npos) break;
      pos = nl + 1;
    }
  }

  AnimatorController c;

 private:
  [[noreturn]] void fail(std::string_view what) const { throw ParseError{str("line ", lineNo_, ": ", what)}; }

  const std::string& word(size_t i) const {
    if (i >= w_.size()) fail(str("'", w_[0], "' needs more words"));
    return w_[i];
  }
  float number(size_t i) const {
    const std::string& s = word(i);
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) fail(str("'", s, "' is not a number"));
    return v;
  }
  void noMore(size_t n) const {
    if (w_.size() > n) fail(str("unexpected '", w_[n], "'"));
  }
  void needState() const {
    if (c.states.empty()) fail(str("'", w_[0], "' outside a state"));
  }
  void needClip() const {
    if (c.clips.empty()) fail(str("'", w_[0], "' outside a clip"));
  }

  void statement() {
    const std::string& k = w_[0];
    if (k == "clip") return clip();
    if (k == "event") {
      needClip();
      c.clips.back().events.push_back({number(1), word(2)});
      return noMore(3);
    }
    if (k == "root") {
      needClip();
      c.clips.back().rootMotion = {number(1), number(2), number(3)};
      return noMore(4);
    }
    if (clipsOnly_) fail(str("'", k, "' in a clip set"));
    if (k == "controller") {
      c.name = word(1);
      return noMore(2);
    }
    if (k == "layer") {
      c.layerName = word(1);
      return noMore(2);
    }
    if (k == "ik") {
      c.ikPass = true;
      return noMore(1);
    }
    if (k == "default") {
      c.defaultState = word(1);
      return noMore(2);
    }
    if (k == "param") return param();
    if (k == "state") return state();
    if (k == "behaviour") {
      needState();
      c.states.back().addBehaviour(word(1));
      return noMore(2);
    }
    if (k == "child") {
      needState();
      if (c.states.back().blendParameter.empty()) fail("'child' in a state that does not blend");
      c.states.back().blend.push_back({word(1), number(2)});
      return noMore(3);
    }
    if (k == "to") {
      needState();
      c.states.back().transitions.push_back(transition());
      return;
    }
    if (k == "any") {
      c.anyState.push_back(transition());
      return;
    }
    fail(str("unknown statement '", k, "'"));
  }

  void param() {
    const std::string& kind = word(1);
    AnimatorParameterType t;
    if (kind == "bool") t = AnimatorParameterType::Bool;
    else if (kind == "float") t = AnimatorParameterType::Float;
    else if (kind == "int") t = AnimatorParameterType::Int;
    else if (kind == "trigger") t = AnimatorParameterType::Trigger;
    else fail(str("unknown parameter kind '", kind, "'"));
    float def = 0;
    if (w_.size() > 3) {
      def = number(3);
      noMore(4);
    }
    c.addParameter(word(2), t, def);
  }

  void clip() {
    AnimationClip cl;
    cl.name = word(1);
    bool hasLength = false;
    for (size_t i = 2; i < w_.size(); ++i) {
      if (w_[i] == "length") {
        cl.length = number(++i);
        hasLength = true;
      } else if (w_[i] == "loop") {
        cl.loop = true;
      } else {
        fail(str("unexpected '", w_[i], "'"));
      }
    }
    if (!hasLength) fail(str("clip ", cl.name, " needs a length"));
    if (!(cl.length > 0)) fail(str("clip ", cl.name, " needs a positive length"));
    c.addClip(std::move(cl));
  }

  void state() {
    AnimatorState& s = c.addState(word(1));
    for (size_t i = 2; i < w_.size(); ++i) {
      const std::string& k = w_[i];
      if (k == "clip") s.clip = word(++i);
      else if (k == "blend") s.blendParameter = word(++i);
      else if (k == "tag") s.tag = word(++i);
      else if (k == "speed") s.speed = number(++i);
      else if (k == "speedparam") s.speedParameter = word(++i);
      else fail(str("unexpected '", k, "'"));
    }
    if (!s.clip.empty() && !s.blendParameter.empty()) fail(str("state ", s.name, " has both a clip and a blend"));
  }

  // to|any <state> [if <condition> (& <condition>)*] [exit <t>] [self]
  AnimatorTransition transition() {
    AnimatorTransition t;
    t.destination = word(1);
    size_t i = 2;
    if (i < w_.size() && w_[i] == "if") {
      ++i;
      for (;;) {
        AnimatorCondition cond;
        const std::string& n = word(i);
        if (n.size() > 1 && n[0] == '!') {
          cond.mode = ConditionMode::IfNot;
          cond.parameter = n.substr(1);
          ++i;
        } else {
          cond.parameter = n;
          ++i;
          if (i < w_.size()) {
            const std::string& op = w_[i];
            std::optional<ConditionMode> m;
            if (op == ">") m = ConditionMode::Greater;
            else if (op == "<") m = ConditionMode::Less;
            else if (op == "==") m = ConditionMode::Equals;
            else if (op == "!=") m = ConditionMode::NotEqual;
            if (m) {
              cond.mode = *m;
              cond.threshold = number(i + 1);
              i += 2;
            }
          }
        }
        t.conditions.push_back(std::move(cond));
        if (i < w_.size() && w_[i] == "&") {
          ++i;
          continue;
        }
        break;
      }
    }
    for (; i < w_.size(); ++i) {
      if (w_[i] == "exit") t.exitTime = number(++i);
      else if (w_[i] == "self" && w_[0] == "any") t.canTransitionToSelf = true;
      else fail(str("unexpected '", w_[i], "'"));
    }
    return t;
  }

  bool clipsOnly_;
  int lineNo_ = 0;
  std::vector<std::string> w_;
};

}  // namespace

std::shared_ptr<AnimatorController> parseAnimatorController(std::string_view text, std::string& error) {
  error.clear();
  Parser p(false);
  try {
    p.parse(text);
  } catch (const ParseError& e) {
    error = e.message;
    return nullptr;
  }
  auto c = std::make_shared<AnimatorController>(std::move(p.c));
  std::vector<std::string> problems;
  if (!c->finalize(&problems)) {
    for (auto& m : problems) error += (error.empty() ? "" : "; ") + m;
    return nullptr;
  }
  return c;
}

std::vector<AnimationClip> parseAnimationClips(std::string_view text, std::string& error) {
  error.clear();
  Parser p(true);
  try {
    p.parse(text);
  } catch (const ParseError& e) {
    error = e.message;
    return {};
  }
  return std::move(p.c.clips);
}

}  // namespace host
