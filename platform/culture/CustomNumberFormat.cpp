/*
 * Formats a number by a picture such as "#,##0.00;(0.00)". PictureReader turns the text into
 * sections of tokens and counts, FormatCustomNumber picks a section by sign and zero, Round scales
 * and rounds the digits for it, and Layout writes the tokens in order. Rounding can turn a number
 * into zero, so the section is chosen again after it. A picture with an unclosed quote or a lone
 * backslash at its end gives no result.
 */
#include "platform/culture/CustomNumberFormat.h"

#include <algorithm>
#include <vector>

#include "platform/culture/NumberParts.h"

namespace engine {
namespace {

constexpr std::string_view PerMille = "\u2030";

// One piece of a section, in writing order. The fields after the kind matter only to the kind
// their comments name.
struct Token {
    enum class Kind { Digit, Point, Percent, PerMille, Exponent, Literal };
    explicit Token(Kind k) : kind(k) {}
    Kind kind;
    bool fraction = false;  // a digit after the decimal point
    char symbol = 'E';      // the exponent's letter
    ExponentSign sign = ExponentSign::NegativeOnly;
    int minDigits = 1;  // of the exponent
    std::string text;   // of a literal
};

// One section of a picture, read once into what the layout needs.
struct Section {
    bool written = false;  // has any character at all
    std::vector<Token> tokens;
    int integerDigits = 0;      // placeholders before the decimal point
    int minIntegerDigits = 0;   // from the first '0' before the point up to the point
    int fractionDigits = 0;     // placeholders after the point
    int minFractionDigits = 0;  // up to the last '0' after the point
    bool grouped = false;
    bool exponent = false;
    int scale = 0;  // the power of ten the number is multiplied by
};

// Reads the picture once from left to right. The counters at the bottom belong to the section
// being read, and Finish must run at each section's end to reset them for the next.
class PictureReader {
public:
    explicit PictureReader(std::string_view picture) : picture_(picture) {}

    std::optional<std::vector<Section>> Sections() {
        // An empty picture still yields one section, so index 0 exists. In "a;;b" the middle
        // section exists but is not marked as written.
        std::vector<Section> sections(1);
        while (pos_ < picture_.size()) {
            const char c = picture_[pos_++];
            if (c == ';') {
                Finish(sections.back());
                sections.emplace_back();
                continue;
            }
            sections.back().written = true;
            if (!Read(sections.back(), c)) return std::nullopt;
        }
        Finish(sections.back());
        return sections;
    }

private:
    bool Read(Section& s, char c) {
        switch (c) {
            case '\'':
            case '"': {
                // Only the same kind of quote closes the text, and a ';' inside it doesn't end the
                // section.
                const auto end = picture_.find(c, pos_);
                if (end == std::string_view::npos) return false;
                Literal(s, picture_.substr(pos_, end - pos_));
                pos_ = end + 1;
                return true;
            }
            case '\\':
                if (pos_ >= picture_.size()) return false;
                // Takes a single byte. The other bytes of a longer UTF-8 character arrive through
                // the default case and join the same literal.
                Literal(s, picture_.substr(pos_++, 1));
                return true;
            case '0':
            case '#':
                Digit(s, c);
                return true;
            case '.':
                // A second point, or one after the exponent, is dropped.
                if (!afterPoint_ && !s.exponent) {
                    EndIntegerPart(s);
                    afterPoint_ = true;
                    s.tokens.emplace_back(Token::Kind::Point);
                }
                return true;
            case ',':
                // Commas before the first placeholder or after the point are dropped. What the
                // others mean depends on what follows them.
                if (!afterPoint_ && !s.exponent && s.integerDigits > 0) ++trailingCommas_;
                return true;
            case '%':
                s.scale += 2;
                s.tokens.emplace_back(Token::Kind::Percent);
                return true;
            case 'E':
            case 'e':
                // When no exponent follows, the position is unchanged and the letter is written as
                // text below.
                if (!s.exponent && Exponent(s, c)) return true;
                break;
            default:
                if (picture_.substr(pos_ - 1).starts_with(PerMille)) {
                    // The first byte has been read already, so only the rest is skipped.
                    pos_ += PerMille.size() - 1;
                    s.scale += 3;
                    s.tokens.emplace_back(Token::Kind::PerMille);
                    return true;
                }
        }
        Literal(s, std::string_view(&c, 1));
        return true;
    }

    void Digit(Section& s, char c) {
        if (s.exponent) return Literal(s, std::string_view(&c, 1));
        const bool zero = c == '0';
        Token token(Token::Kind::Digit);
        token.fraction = afterPoint_;
        if (afterPoint_) {
            ++s.fractionDigits;
            // Ends up as the place of the last '0': "0.0#0#" has four fraction placeholders and a
            // minimum of three.
            if (zero) s.minFractionDigits = s.fractionDigits;
        } else {
            // A comma with another integer placeholder after it asks for grouping, as in "#,##0".
            // In "0,," none follows, so the two commas stay counted and later divide by a million.
            s.grouped = s.grouped || trailingCommas_ > 0;
            trailingCommas_ = 0;
            if (zero && firstZero_ < 0) firstZero_ = s.integerDigits;
            ++s.integerDigits;
        }
        s.tokens.push_back(std::move(token));
    }

    // "E", an optional sign and at least one '0'; otherwise the letter is a literal.
    bool Exponent(Section& s, char symbol) {
        std::size_t at = pos_;
        Token token(Token::Kind::Exponent);
        token.symbol = symbol;
        if (at < picture_.size() && (picture_[at] == '+' || picture_[at] == '-'))
            token.sign = picture_[at++] == '+' ? ExponentSign::Always : ExponentSign::NegativeOnly;
        int zeros = 0;
        while (at < picture_.size() && picture_[at] == '0') ++zeros, ++at;
        // Nothing in the section or the position has changed yet, so the caller can still treat
        // the letter as text.
        if (zeros == 0) return false;
        token.minDigits = zeros;
        pos_ = at;
        EndIntegerPart(s);
        s.exponent = true;
        s.tokens.push_back(std::move(token));
        return true;
    }

    // Commas right before the decimal point (or the end of the integer part) scale.
    void EndIntegerPart(Section& s) {
        s.scale -= 3 * trailingCommas_;
        trailingCommas_ = 0;
    }

    void Finish(Section& s) {
        if (!afterPoint_) EndIntegerPart(s);
        // In "#0#" the first '0' is at place 1 of 3, so at least two integer digits are written.
        s.minIntegerDigits = firstZero_ < 0 ? 0 : s.integerDigits - firstZero_;
        afterPoint_ = false;
        firstZero_ = -1;
    }

    static void Literal(Section& s, std::string_view text) {
        if (s.tokens.empty() || s.tokens.back().kind != Token::Kind::Literal)
            s.tokens.emplace_back(Token::Kind::Literal);
        s.tokens.back().text.append(text);
    }

    std::string_view picture_;
    std::size_t pos_ = 0;
    // Per section while reading it.
    bool afterPoint_ = false;
    int firstZero_ = -1;      // the integer placeholder that holds the first '0'
    int trailingCommas_ = 0;  // commas since the last integer placeholder
};

struct Rounded {
    DecimalDigits digits;
    int exponent = 0;
};

// Shifts the decimal point by the section's scale, then rounds to its fraction placeholders. With
// an exponent the point is first moved to fit the integer placeholders: 1234 in "0.00E+0" becomes
// 1.234 with exponent 3, then 1.23. Zero is not shifted and keeps exponent 0.
Rounded Round(const Section& s, DecimalDigits d) {
    Rounded r;
    if (!d.IsZero()) d.scale += s.scale;
    if (s.exponent && !d.IsZero()) {
        r.exponent = d.scale - s.integerDigits;
        d.scale = s.integerDigits;
    }
    d.RoundToFraction(s.fractionDigits);
    // A carry that adds an integer digit (9.99 to 10.0) moves into the exponent.
    if (s.exponent && !d.IsZero() && d.scale > s.integerDigits) {
        r.exponent += d.scale - s.integerDigits;
        d.scale = s.integerDigits;
    }
    r.digits = std::move(d);
    return r;
}

// Lays out one number in one section. It holds references to its arguments, which must outlive it,
// and Write works only once, since the digit positions aren't reset and the text is moved out.
class Layout {
public:
    Layout(const Section& s, const Rounded& r, const NumberFormatInfo& info) : s_(s), r_(r), info_(info) {
        const DecimalDigits& d = r.digits;
        // A number below one has no integer digits here, so 0.5 in "#.0" starts with the decimal
        // separator.
        for (int i = 0; i < d.scale; ++i) integer_.push_back(d.DigitAt(i));
        if (static_cast<int>(integer_.size()) < s.minIntegerDigits)
            integer_.insert(0, static_cast<std::size_t>(s.minIntegerDigits) - integer_.size(), '0');
        // Cuts are taken after padding, so filled-in zeros are grouped as well: with groups of
        // three, 5 in "0,000" gives "0,005".
        if (s.grouped) cuts_ = GroupCuts(integer_.size(), info.groupSizes);
        shownFraction_ = s.minFractionDigits;
        // Looks from the last optional place back to the last digit that isn't 0; setting the
        // count also ends the loop. In "0.0##" 1.25 shows two places and 1 shows the required one.
        for (int j = s.fractionDigits; j > shownFraction_; --j)
            if (d.DigitAt(d.scale + j - 1) != '0') shownFraction_ = j;
    }

    std::string Write(bool minus) {
        // The sign goes before the whole section, leading text included: -5 in "$0" gives "-$5".
        if (minus) out_ = info_.negativeSign;
        for (const Token& token : s_.tokens) Write(token);
        return std::move(out_);
    }

private:
    void Write(const Token& token) {
        switch (token.kind) {
            case Token::Kind::Digit:
                return token.fraction ? FractionDigit() : IntegerDigit();
            case Token::Kind::Point:
                // Writes the digits no placeholder has taken, so 12.5 in ".0" keeps its 12. The
                // separator appears only if a fraction digit follows: 3 in "0.#" is just "3".
                IntegerDigitsUpTo(integer_.size());
                if (shownFraction_ > 0) out_.append(info_.decimalSeparator);
                return;
            case Token::Kind::Percent:
                out_.append(info_.percentSymbol);
                return;
            case Token::Kind::PerMille:
                out_.append(info_.perMilleSymbol);
                return;
            case Token::Kind::Exponent:
                AppendExponent(out_, r_.exponent, token.symbol, token.sign, token.minDigits, info_);
                return;
            case Token::Kind::Literal:
                out_.append(token.text);
                return;
        }
    }

    // Placeholders line up with the integer digits from the right; the first one also
    // takes the digits that have no placeholder of their own.
    void IntegerDigit() {
        // Signed, as it goes below zero when there are more placeholders than digits. For 1234 in
        // "#-##" the first slot gives 1 and writes "12", the next two write "3" and "4": "12-34".
        const auto last = static_cast<long long>(integer_.size()) - s_.integerDigits + integerSlot_++;
        if (last >= 0) IntegerDigitsUpTo(static_cast<std::size_t>(last) + 1);
    }

    void IntegerDigitsUpTo(std::size_t end) {
        for (; next_ < end; ++next_) {
            if (next_ > 0 && std::find(cuts_.begin(), cuts_.end(), next_) != cuts_.end())
                out_.append(info_.groupSeparator);
            out_.push_back(integer_[next_]);
        }
    }

    void FractionDigit() {
        // Places past the shown count write nothing, though text between them still appears.
        if (fractionSlot_ < shownFraction_) out_.push_back(r_.digits.DigitAt(r_.digits.scale + fractionSlot_));
        ++fractionSlot_;
    }

    const Section& s_;
    const Rounded& r_;
    const NumberFormatInfo& info_;
    std::string integer_;  // the integer digits to write, padded to the minimum
    std::vector<std::size_t> cuts_;
    int shownFraction_ = 0;
    int integerSlot_ = 0;
    int fractionSlot_ = 0;
    std::size_t next_ = 0;  // the next integer digit to write
    std::string out_;
};

}  // namespace

std::optional<std::string> FormatCustomNumber(const DecimalDigits& value, std::string_view picture,
                                              const NumberFormatInfo& info) {
    const auto sections = PictureReader(picture).Sections();
    if (!sections) return std::nullopt;
    // A missing or empty section can't be chosen, so in "0;;z" negative numbers use the first one.
    const auto usable = [&](std::size_t index) { return index < sections->size() && (*sections)[index].written; };
    const bool negative = value.negative && !value.IsZero();
    std::size_t index = 0;
    if (negative && usable(1))
        index = 1;
    else if (value.IsZero() && usable(2))
        index = 2;
    Rounded rounded = Round((*sections)[index], value);
    // The number vanished in rounding, so it is shown as a zero: -0.004 in "0.00;(0.00);zero"
    // gives "zero", and without a third section the first one writes it.
    if (rounded.digits.IsZero() && !value.IsZero()) {
        index = usable(2) ? 2 : 0;
        rounded = Round((*sections)[index], DecimalDigits{});
    }
    // The negative section carries its own marks, such as the brackets in "0;(0)", so only the
    // first section gets a sign, and not for a result of zero.
    const bool minus = index == 0 && negative && !rounded.digits.IsZero();
    return Layout((*sections)[index], rounded, info).Write(minus);
}

}  // namespace engine
