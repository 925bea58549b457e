// Layout text: one window per file, one setting per line, UTF-8.
//
//   # a comment runs from '#' to the end of the line
//   form Main                        starts the window's section and names it; comes first
//     caption "Diradez 简体"
//     client 194 86                  client area width and height
//     position 282 115               left and top of the window; or: position screen-center
//     border single                  single | dialog
//     title-buttons system-menu minimize    either word, both or none
//     font "MS Sans Serif" -11       face and LOGFONT height; the word underline may follow
//     icon MAINICON                  icon resource
//   control CityCB combo-box         starts a control's section: its name and kind
//     box 8 8 81 20                  left top width height within the parent's client area
//     item "台北市(A)"               one line per list item, in list order
//
// Values are separated by blanks. A value holding blanks or '#' is written in double quotes,
// where \" and \\ stand for " and \. Numbers are decimal pixels at 96 DPI. Indentation is free.
// Each setting may be given once per section, except item. The kinds of control and the
// settings each takes are listed in the table of kinds in control_kind.cpp. Colours: black blue
// window window-text button-face. Bevel cuts: none raised lowered. The window needs caption,
// client, position, border and font; every control needs a box. Controls are created in the
// order given, which is also the tab order; a parent is a panel named above.
#include "forms/layout_parser.h"

#include <array>
#include <charconv>
#include <set>
#include <string>
#include <vector>

#include "forms/control_kind.h"
#include "forms/text.h"

namespace forms {
namespace {

struct Token {
    std::string text;
    bool quoted = false;
};

constexpr std::array<std::pair<std::string_view, Color>, 5> kColors{{
    {"black", Color::black},
    {"blue", Color::blue},
    {"window", Color::window},
    {"window-text", Color::windowText},
    {"button-face", Color::buttonFace},
}};

constexpr std::array<std::pair<std::string_view, BevelCut>, 3> kCuts{{
    {"none", BevelCut::none},
    {"raised", BevelCut::raised},
    {"lowered", BevelCut::lowered},
}};

// Reports a fault at the current line of the current layout.
class Place {
public:
    explicit Place(std::string_view source) : source_(source) {}

    void setLine(int line) { line_ = line; }
    int line() const { return line_; }

    [[noreturn]] void fail(const std::string& what) const {
        throw LayoutError("Layout " + source_ + ", line " + std::to_string(line_) + ": " + what);
    }

private:
    std::string source_;
    int line_ = 0;
};

std::vector<Token> tokenize(std::string_view line, const Place& place) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token token{{}, true};
            ++i;
            for (;;) {
                if (i >= line.size()) place.fail("a quoted value has no closing quote");
                const char q = line[i++];
                if (q == '"') break;
                if (q == '\\') {
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
                        place.fail("a backslash in quotes must come before \" or \\");
                    }
                    token.text += line[i++];
                } else {
                    token.text += q;
                }
            }
            tokens.push_back(std::move(token));
        } else {
            const std::size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                ++i;
            tokens.push_back({std::string(line.substr(start, i - start)), false});
        }
    }
    return tokens;
}

// The values after a line's keyword, taken one at a time.
class Values {
public:
    Values(const std::vector<Token>& tokens, const Place& place) : tokens_(tokens), place_(place) {}

    const std::string& keyword() const { return tokens_[0].text; }
    bool more() const { return next_ < tokens_.size(); }
    bool nextIs(std::string_view word) const { return more() && !tokens_[next_].quoted && tokens_[next_].text == word; }

    const Token& any() {
        if (!more()) place_.fail(keyword() + " needs more values");
        return tokens_[next_++];
    }

    std::string word() {
        const Token& token = any();
        if (token.quoted) place_.fail(keyword() + " takes a plain word, not \"" + token.text + "\"");
        return token.text;
    }

    std::wstring text() { return widen(any().text); }

    int integer() {
        const std::string value = word();
        int result = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
        if (error != std::errc() || end != value.data() + value.size()) {
            place_.fail(keyword() + " takes whole numbers, not '" + value + "'");
        }
        return result;
    }

    int positive() {
        const int value = integer();
        if (value <= 0) place_.fail(keyword() + " takes numbers above zero");
        return value;
    }

    template <class T, std::size_t N>
    T choice(const std::array<std::pair<std::string_view, T>, N>& names) {
        const std::string value = word();
        for (const auto& [name, result] : names) {
            if (name == value) return result;
        }
        notTaken(value);
    }

    [[noreturn]] void notTaken(const std::string& value) const {
        place_.fail("'" + value + "' is not a value " + keyword() + " takes");
    }

    void end() const {
        if (more()) place_.fail(keyword() + " has more values than it takes: '" + tokens_[next_].text + "'");
    }

private:
    const std::vector<Token>& tokens_;
    const Place& place_;
    std::size_t next_ = 1;
};

Font readFont(Values& values) {
    Font font;
    font.face = values.text();
    font.height = values.integer();
    if (values.nextIs("underline")) {
        values.word();
        font.underline = true;
    }
    return font;
}

struct FormSetting {
    std::string_view keyword;
    void (*apply)(Values&, FormLayout&);
};

constexpr std::array<FormSetting, 7> kFormSettings{{
    {"caption", [](Values& v, FormLayout& f) { f.caption = v.text(); }},
    {"client",
     [](Values& v, FormLayout& f) {
         f.clientWidth = v.positive();
         f.clientHeight = v.positive();
     }},
    {"position",
     [](Values& v, FormLayout& f) {
         if (v.nextIs("screen-center")) {
             v.word();
             f.centred = true;
             return;
         }
         f.left = v.integer();
         f.top = v.integer();
     }},
    {"border",
     [](Values& v, FormLayout& f) {
         constexpr std::array<std::pair<std::string_view, Border>, 2> kBorders{{
             {"single", Border::single},
             {"dialog", Border::dialog},
         }};
         f.border = v.choice(kBorders);
     }},
    {"title-buttons",
     [](Values& v, FormLayout& f) {
         constexpr std::array<std::pair<std::string_view, int>, 2> kButtons{{{"system-menu", 0}, {"minimize", 1}}};
         while (v.more()) {
             if (v.choice(kButtons) == 0)
                 f.systemMenu = true;
             else
                 f.minimizeButton = true;
         }
     }},
    {"font", [](Values& v, FormLayout& f) { f.font = readFont(v); }},
    {"icon", [](Values& v, FormLayout& f) { f.icon = widen(v.word()); }},
}};

// Which kinds take which setting is the table of kinds' to say.
struct ControlSetting {
    std::string_view keyword;
    void (*apply)(Values&, ControlLayout&);
};

constexpr std::array<ControlSetting, 17> kControlSettings{{
    {"box",
     [](Values& v, ControlLayout& c) {
         c.box.left = v.integer();
         c.box.top = v.integer();
         c.box.width = v.positive();
         c.box.height = v.positive();
     }},
    {"parent", [](Values& v, ControlLayout& c) { c.parent = v.word(); }},
    {"text", [](Values& v, ControlLayout& c) { c.text = v.text(); }},
    {"font", [](Values& v, ControlLayout& c) { c.font = readFont(v); }},
    {"tab-stop", [](Values&, ControlLayout& c) { c.tabStop = true; }},
    {"checked", [](Values&, ControlLayout& c) { c.checked = true; }},
    {"item", [](Values& v, ControlLayout& c) { c.items.push_back(v.text()); }},
    {"item-height", [](Values& v, ControlLayout& c) { c.itemHeight = v.positive(); }},
    {"drop-down-rows", [](Values& v, ControlLayout& c) { c.dropDownRows = v.positive(); }},
    {"max-length", [](Values& v, ControlLayout& c) { c.maxLength = v.positive(); }},
    {"read-only", [](Values&, ControlLayout& c) { c.readOnly = true; }},
    {"text-color", [](Values& v, ControlLayout& c) { c.textColor = v.choice(kColors); }},
    {"color", [](Values& v, ControlLayout& c) { c.color = v.choice(kColors); }},
    {"bevel-inner", [](Values& v, ControlLayout& c) { c.bevelInner = v.choice(kCuts); }},
    {"bevel-outer", [](Values& v, ControlLayout& c) { c.bevelOuter = v.choice(kCuts); }},
    {"bitmap", [](Values& v, ControlLayout& c) { c.bitmap = widen(v.word()); }},
    {"stretch", [](Values&, ControlLayout& c) { c.stretch = true; }},
}};

template <class Setting, std::size_t N>
const Setting* find(const std::array<Setting, N>& settings, std::string_view keyword) {
    for (const Setting& setting : settings) {
        if (setting.keyword == keyword) return &setting;
    }
    return nullptr;
}

// Builds the layout line by line; settings go to the section opened last.
class Builder {
public:
    explicit Builder(std::string_view source) : place_(source) {}

    void line(int number, std::string_view text) {
        place_.setLine(number);
        const std::vector<Token> tokens = tokenize(text, place_);
        if (tokens.empty()) return;
        if (tokens[0].quoted) place_.fail("a line must start with a keyword, not \"" + tokens[0].text + "\"");
        Values values(tokens, place_);
        if (values.keyword() == "form") {
            openForm(values);
        } else if (values.keyword() == "control") {
            openControl(values);
        } else if (!formOpened_) {
            place_.fail("the layout must start with its form line, not " + values.keyword());
        } else if (layout_.controls.empty()) {
            setForm(values);
        } else {
            setControl(values);
        }
        values.end();
    }

    FormLayout finish() {
        if (!formOpened_) place_.fail("the layout has no form line");
        closeSection();
        return std::move(layout_);
    }

private:
    void openForm(Values& values) {
        if (formOpened_) place_.fail("the layout has a second form line");
        layout_.name = values.word();
        formOpened_ = true;
        sectionLine_ = place_.line();
    }

    void openControl(Values& values) {
        if (!formOpened_) place_.fail("the layout must start with its form line, not control");
        closeSection();
        ControlLayout control;
        control.name = values.word();
        const std::string kind = values.word();
        const ControlKindRow* row = controlKindNamed(kind);
        if (!row) values.notTaken(kind);
        control.kind = row->kind;
        control.line = place_.line();
        for (const ControlLayout& other : layout_.controls) {
            if (other.name == control.name) place_.fail("a second control is named " + control.name);
        }
        layout_.controls.push_back(std::move(control));
        sectionLine_ = place_.line();
    }

    void noteOnce(const std::string& keyword) {
        if (keyword != "item" && !seen_.insert(keyword).second) place_.fail(keyword + " is given twice");
    }

    void setForm(Values& values) {
        const FormSetting* setting = find(kFormSettings, values.keyword());
        if (!setting) place_.fail("the form takes no setting " + values.keyword());
        noteOnce(values.keyword());
        setting->apply(values, layout_);
    }

    void setControl(Values& values) {
        ControlLayout& control = layout_.controls.back();
        const ControlSetting* setting = find(kControlSettings, values.keyword());
        if (!setting || !controlKind(control.kind).takes(values.keyword())) {
            place_.fail("control " + control.name + " takes no setting " + values.keyword());
        }
        noteOnce(values.keyword());
        setting->apply(values, control);
    }

    // Checks that the section just ended has what it needs.
    void closeSection() {
        const int line = place_.line();
        place_.setLine(sectionLine_);
        if (layout_.controls.empty()) {
            for (const char* needed : {"caption", "client", "position", "border", "font"}) {
                if (!seen_.count(needed)) place_.fail("the form needs " + std::string(needed));
            }
        } else {
            const ControlLayout& control = layout_.controls.back();
            if (!seen_.count("box")) place_.fail("control " + control.name + " needs box");
            if (!control.parent.empty()) checkParent(control);
        }
        place_.setLine(line);
        seen_.clear();
    }

    void checkParent(const ControlLayout& control) const {
        for (const ControlLayout& other : layout_.controls) {
            if (&other == &control) break;
            if (other.name == control.parent) {
                if (other.kind != ControlKind::panel) place_.fail(control.parent + " is no panel, so it holds nothing");
                return;
            }
        }
        place_.fail("the parent " + control.parent + " of " + control.name + " is no panel named above it");
    }

    Place place_;
    FormLayout layout_;
    bool formOpened_ = false;
    int sectionLine_ = 0;
    std::set<std::string> seen_;
};

}  // namespace

FormLayout parseLayout(std::string_view text, std::string_view source) {
    Builder builder(source);
    for (int number = 1;; ++number) {
        const std::size_t end = text.find('\n');
        builder.line(number, text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return builder.finish();
}

}  // namespace forms
