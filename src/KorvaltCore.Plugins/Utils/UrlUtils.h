#pragma once

#include <string>
#include <string_view>

namespace KorvaltCore::Tools::UrlUtils {

void SendEmail(std::string_view email, std::string_view subject, std::string_view body);
/// Percent-encoding, in which a space is "%20".
std::string MyEscapeURL(std::string_view url);

}
