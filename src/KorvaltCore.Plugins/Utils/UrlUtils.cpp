/*
 * Opens a prepared e-mail through a mailto address, with the subject and the body escaped.
 */
#include "KorvaltCore.Plugins/Utils/UrlUtils.h"

#include "Core/App.h"
#include "Services/UrlOpener.h"

namespace KorvaltCore::Tools::UrlUtils {

// The address is inserted as it is, so it must already be fit for a URL.
void SendEmail(std::string_view email, std::string_view subject, std::string_view body) {
    App::Get<UrlOpener>().Open(
        fmt::format("mailto:{}?subject={}&body={}", email, MyEscapeURL(subject), MyEscapeURL(body)));
}

std::string MyEscapeURL(std::string_view url) {
    std::string escaped;
    for (const char c : url) {
        const bool isAlphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (isAlphanumeric || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += c;
        } else {
            // Works byte by byte; the cast keeps bytes above 127 from becoming negative. A UTF-8
            // "é" becomes "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}
