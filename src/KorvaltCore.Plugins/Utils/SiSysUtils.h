/*
 * Converts speeds: 36 km/h are about 10 m/s.
 */
#pragma once

namespace KorvaltCore::Tools::SiSysUtils {

constexpr float ConvertKmHtoMS(float kmH) {
    return kmH * 0.2777777f;
}
constexpr float ConvertMStoKmH(float ms) {
    return ms * 3.6f;
}

}
