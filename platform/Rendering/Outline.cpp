/*
 * Builds contours from path text or drawing calls, and turns them into a grid of distances. Curves
 * and arcs become straight pieces as they are added, so the rest deals with points alone. The last
 * point of the last contour serves as the pen. `Distances` runs over each piece to lower nearby
 * distances and, for signed fields, to note where it crosses the rows; a sum along each row then
 * tells inside from outside.
 */
#include "Rendering/Outline.h"

#include <cctype>
#include <charconv>

namespace {

constexpr int CurveSteps = 12;
constexpr float DegreesPerArcStep = 6;

class PathReader {
public:
    explicit PathReader(std::string_view text) : _rest(text) {}

    // Also skips the separators before the next item, which is why `Number` calls it and ignores
    // the result.
    bool AtEnd() {
        _rest.remove_prefix(std::min(_rest.find_first_not_of(" ,"), _rest.size()));
        return _rest.empty();
    }

    /// 0 if a number comes next.
    char Command() {
        // Needs at least one character left, which the `AtEnd` check in the parsing loop ensures.
        const char next = _rest.front();
        if (!std::isalpha(static_cast<unsigned char>(next))) {
            return 0;
        }
        _rest.remove_prefix(1);
        return next;
    }

    float Number() {
        float value = 0;
        AtEnd();
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        // A failure sticks, so a whole command can be read before anyone checks. Numbers need no
        // separator where a sign parts them: "10-5" reads as 10 and -5.
        failed |= error != std::errc();
        _rest.remove_prefix(end - _rest.data());
        return value;
    }

    // Braces guarantee that x is read before y.
    Vector2 Point() { return Vector2{Number(), Number()}; }

    bool failed = false;

private:
    std::string_view _rest;
};

/// Lowers the squared distances near one straight piece.
void Approach(std::vector<float>& squared, Vector2Int size, Vector2 from, Vector2 to, float reach) {
    const Vector2 along = to - from;
    // The floor keeps a piece of no length from dividing by 0; it then acts as a single point.
    const float inverseLength = 1 / std::max(Math::SqrLength(along), 1e-12f);
    // Pixels beyond `reach` of the piece need no visit, as the field already starts at that
    // distance.
    const Vector2Int min(glm::clamp(glm::min(from, to) - reach, Vector2(0), Vector2(size)));
    const Vector2Int max(glm::clamp(glm::max(from, to) + reach + 1.0f, Vector2(0), Vector2(size)));
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            const Vector2 offset = Vector2(x, y) + 0.5f - from;
            const Vector2 away = offset - along * Math::Clamp01(glm::dot(offset, along) * inverseLength);
            float& nearest = squared[std::size_t(y) * size.x + x];
            nearest = std::min(nearest, Math::SqrLength(away));
        }
    }
}

/// Notes on each row where one straight piece crosses it, and in which direction.
void Cross(std::vector<int>& turns, Vector2Int size, Vector2 from, Vector2 to) {
    // Rows count by their middles, and the end is exclusive. A piece from y = 0 to 2 covers rows 0
    // and 1, and one going on from there starts at row 2, so a shared corner counts once. A level
    // piece covers no rows, which also avoids dividing by 0 below.
    const int first = std::max(Math::CeilToInt(std::min(from.y, to.y) - 0.5f), 0);
    const int end = std::min(Math::CeilToInt(std::max(from.y, to.y) - 0.5f), size.y);
    for (int y = first; y < end; ++y) {
        const float crossing = from.x + (to.x - from.x) * (float(y) + 0.5f - from.y) / (to.y - from.y);
        // A crossing left of the sheet is noted in column 0, so that the row still starts with the
        // right winding. One past the right edge affects no pixel.
        if (const int x = std::max(Math::CeilToInt(crossing - 0.5f), 0); x < size.x) {
            turns[std::size_t(y) * size.x + x] += to.y > from.y ? 1 : -1;
        }
    }
}

}

std::optional<Outline> Outline::Parse(std::string_view path) {
    Outline outline;
    PathReader reader(path);
    char command = 0;
    while (!reader.failed && !reader.AtEnd()) {
        // Without a new letter the last command stays in force, so "L1 2 3 4" draws two lines.
        if (const char next = reader.Command()) {
            command = next;
        }
        const bool relative = std::islower(static_cast<unsigned char>(command));
        const int kind = std::toupper(static_cast<unsigned char>(command));
        if (outline.contours.empty() && kind != 'M') {
            return {};
        }
        const Vector2 pen = outline.contours.empty() ? Vector2() : outline.contours.back().back();
        const Vector2 base = relative ? pen : Vector2();
        switch (kind) {
        case 'M':
            outline.MoveTo(base + reader.Point());
            // Further pairs after a move are lines, relative if the move was.
            command = relative ? 'l' : 'L';
            break;
        case 'L':
            outline.LineTo(base + reader.Point());
            break;
        case 'H':
            outline.LineTo({base.x + reader.Number(), pen.y});
            break;
        case 'V':
            outline.LineTo({pen.x, base.y + reader.Number()});
            break;
        case 'Q': {
            const std::array points{reader.Point(), reader.Point()};
            outline.CurveTo(base + points[0], base + points[1]);
            break;
        }
        case 'C': {
            const std::array points{reader.Point(), reader.Point(), reader.Point()};
            outline.CurveTo(base + points[0], base + points[1], base + points[2]);
            break;
        }
        case 'Z':
            outline.Close();
            // Closing reads no numbers, so if it stayed in force a number after it would repeat it
            // without end. Cleared, such a number makes the path malformed.
            command = 0;
            break;
        default:
            return {};
        }
    }
    return reader.failed ? std::nullopt : std::optional(outline);
}

void Outline::LineTo(Vector2 point) {
    if (contours.empty()) {
        contours.emplace_back();
    }
    contours.back().push_back(point);
}

void Outline::CurveTo(Vector2 control, Vector2 end) {
    const Vector2 start = contours.back().back();
    // The same curve as a cubic, whose control points lie two thirds of the way from each end to
    // the quadratic's one.
    CurveTo(glm::mix(start, control, 2.0f / 3), glm::mix(end, control, 2.0f / 3), end);
}

void Outline::CurveTo(Vector2 firstControl, Vector2 secondControl, Vector2 end) {
    const Vector2 start = contours.back().back();
    // Starts at 1 because the contour already ends with the curve's start; there has to be such a
    // point.
    for (int step = 1; step <= CurveSteps; ++step) {
        const float t = float(step) / CurveSteps;
        const float u = 1 - t;
        LineTo(start * (u * u * u) + firstControl * (3 * u * u * t) + secondControl * (3 * u * t * t) +
               end * (t * t * t));
    }
}

void Outline::Arc(Vector2 center, Vector2 radii, float from, float to) {
    // A quarter turn gives 15 pieces. Any point already in the contour is joined to the arc's
    // start by a straight line.
    const int steps = Math::Clamp(Math::CeilToInt(std::abs(to - from) / DegreesPerArcStep), 1, 360);
    for (int step = 0; step <= steps; ++step) {
        const float angle = Math::Lerp(from, to, float(step) / float(steps)) * Math::Deg2Rad;
        LineTo(center + radii * Vector2(std::sin(angle), -std::cos(angle)));
    }
}

void Outline::Close() {
    if (!contours.empty()) {
        LineTo(contours.back().front());
    }
}

std::vector<float> Outline::Distances(Vector2Int size, float reach, bool signedInside) const {
    std::vector<float> field(std::size_t(size.x) * size.y, reach * reach);
    std::vector<int> turns(field.size());
    for (const std::vector<Vector2>& contour : contours) {
        // A signed field needs closed contours, so the last point is joined to the first even if
        // the contour was left open.
        const std::size_t pieces = signedInside ? contour.size() : contour.size() - 1;
        for (std::size_t i = 0; i < pieces; ++i) {
            const Vector2 next = contour[(i + 1) % contour.size()];
            Approach(field, size, contour[i], next, reach);
            if (signedInside) {
                Cross(turns, size, contour[i], next);
            }
        }
    }
    for (std::size_t i = 0; i < field.size();) {
        // With +1 noted at column 2 and -1 at column 6, columns 2 to 5 have a winding other than 0
        // and turn negative.
        int winding = 0;
        for (int x = 0; x < size.x; ++x, ++i) {
            winding += turns[i];
            field[i] = winding == 0 ? std::sqrt(field[i]) : -std::sqrt(field[i]);
        }
    }
    return field;
}
