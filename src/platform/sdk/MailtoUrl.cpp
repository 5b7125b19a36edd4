/*
 * Builds the URL by widening the body's line breaks, percent-encoding each part on its own and
 * only then joining them, so the separators stay raw while the same characters inside a text do
 * not.
 */
#include "platform/sdk/MailtoUrl.h"

namespace vyr {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Mail bodies in URLs separate lines with CR LF; lone LFs are widened, CR LF pairs kept.
std::string WithCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Looks back at the input, not the output: "a\nb" becomes "a\r\nb", "\r\n" stays as it is,
        // and a lone CR passes unchanged.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out.push_back('\r');
        out.push_back(text[i]);
    }
    return out;
}

}  // namespace

std::string MailtoUrl::PercentEncode(std::string_view text, std::string_view keep) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    // Worst case: each byte grows to three characters.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // Unsigned, because a plain char may be negative from 0x80 up and would index HEX out of
        // range; byte 0xC3 gives "%C3".
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c) || keep.find(ch) != std::string_view::npos) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(HEX[c >> 4]);
            out.push_back(HEX[c & 0x0F]);
        }
    }
    return out;
}

std::string MailtoUrl::Build(std::string_view address, std::string_view subject,
                             std::string_view body) {
    return "mailto:" + PercentEncode(address, "@") + "?subject=" + PercentEncode(subject) +
           "&body=" + PercentEncode(WithCrLf(body));
}

}  // namespace vyr
