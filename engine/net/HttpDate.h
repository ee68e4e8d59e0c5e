#pragma once
// The date of HTTP responses.
#include <string>

#include "engine/core/Clock.h"

namespace Engine {

// Parses exactly "ddd, dd MMM yyyy HH:mm:ss GMT" (English names, case as written, UTC), the form
// servers send. The older RFC 850 and asctime forms, impossible dates (Feb 30, 24:00:00, leap
// seconds), years a TimePoint cannot hold (before 1678, after 2261) and a weekday that does not
// match the date are rejected. out is untouched on failure.
bool ParseHttpDate(const std::string& text, TimePoint& out);

}  // namespace Engine
