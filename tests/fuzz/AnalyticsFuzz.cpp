// The analytics recorder: on a file that already holds any bytes (whole lines, torn ones, rubbish)
// the events recorded come back line by line, each whole and on a line of its own, numbered on
// from the file's last readable line, with every field as given (text that is not UTF-8 and
// numbers JSON cannot hold aside); the old bytes stay as they were.
#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/services/AnalyticsRecorder.h"
#include "engine/services/AnalyticsUploader.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Json = nlohmann::ordered_json;
using Engine::AnalyticsField;
using Engine::AnalyticsObject;
using Engine::AnalyticsValue;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A value and what its line must hold for it; nothing checked for text that is not UTF-8.
struct Given {
    AnalyticsValue value;
    std::optional<Json> expected;
};

Given MakeValue(Tavorin::Fuzz::Input& input, int depth) {
    switch (input.Byte() % (depth < 2 ? 7 : 5)) {
        case 0: return {AnalyticsValue(), Json(nullptr)};
        case 1: {
            const bool b = input.Bool();
            return {AnalyticsValue(b), Json(b)};
        }
        case 2: {
            const auto i = static_cast<long long>(input.Bits64());
            return {AnalyticsValue(i), Json(i)};
        }
        case 3: {
            const double d = std::bit_cast<double>(input.Bits64());
            return {AnalyticsValue(d), std::isfinite(d) ? Json(d) : Json(nullptr)};
        }
        case 4: {
            std::string s = input.Text(24);
            const bool valid = Tavorin::Fuzz::ValidUtf8(s);
            return {AnalyticsValue(s), valid ? std::optional<Json>(Json(s)) : std::nullopt};
        }
        case 5: {
            Engine::AnalyticsArray array;
            Json expected = Json::array();
            bool known = true;
            for (int n = input.Int(0, 3); n > 0; --n) {
                Given element = MakeValue(input, depth + 1);
                array.push_back(element.value);
                if (element.expected) expected.push_back(*element.expected);
                else known = false;
            }
            return {AnalyticsValue(std::move(array)), known ? std::optional<Json>(expected) : std::nullopt};
        }
        default: {
            AnalyticsObject object;
            Json expected = Json::object();
            bool known = true;
            for (int n = input.Int(0, 3); n > 0; --n) {
                const std::string name = "f" + std::to_string(input.Int(0, 3));
                Given member = MakeValue(input, depth + 1);
                object.push_back({name, member.value});
                if (member.expected) expected[name] = *member.expected;
                else known = false;
            }
            return {AnalyticsValue(std::move(object)), known ? std::optional<Json>(expected) : std::nullopt};
        }
    }
}

}  // namespace

FUZZ_TARGET {
    Tavorin::Fuzz::QuietLog();
    const std::string path = Tavorin::Fuzz::FreshFolder() + "/analytics.jsonl";
    Tavorin::Fuzz::Input input(data, size);
    const std::string before = input.Text(255);
    std::ofstream(path, std::ios::binary) << before;

    // The seq the recorder must go on from: the last line of the old bytes that has one.
    long long last = 0;
    for (size_t at = 0; at < before.size();) {
        const size_t end = std::min(before.find('\n', at), before.size());
        long long seq = 0;
        if (Engine::AnalyticsUploader::SeqOf(std::string_view(before).substr(at, end - at), seq)) last = seq;
        at = end + 1;
    }

    struct Event {
        std::string service, event;
        std::map<std::string, std::optional<Json>> fields;  // the last value of a name wins
    };
    std::vector<Event> events;
    {
        Engine::AnalyticsRecorder recorder(path);
        FUZZ_CHECK(recorder.NextSeq() == last + 1, recorder.NextSeq(), " after ", last);
        for (int n = 0; n < 8 && !input.Empty(); ++n) {
            Event e{"svc" + std::to_string(input.Int(0, 2)), input.Text(12), {}};
            AnalyticsObject fields;
            for (int f = input.Int(0, 4); f > 0; --f) {
                std::string name = input.Bool() ? "p" + std::to_string(input.Int(0, 3)) : input.Text(6);
                if (!Tavorin::Fuzz::ValidUtf8(name)) name = "not-utf8";
                Given value = MakeValue(input, 0);
                fields.push_back({name, value.value});
                if (name != "seq" && name != "time" && name != "service" && name != "event")
                    e.fields[name] = value.expected;
            }
            if (!Tavorin::Fuzz::ValidUtf8(e.event)) continue;
            recorder.Record(e.service, e.event, std::move(fields));
            events.push_back(std::move(e));
        }
    }

    const std::string after = ReadAll(path);
    FUZZ_CHECK(after.compare(0, before.size(), before) == 0, "the old bytes changed");
    size_t at = before.size();
    if (!before.empty() && before.back() != '\n' && !events.empty()) {
        FUZZ_CHECK(after[at] == '\n', "a new line glued to a torn one");
        ++at;
    }
    long long seq = last;
    for (const Event& e : events) {
        const size_t end = after.find('\n', at);
        FUZZ_CHECK(end != std::string::npos, "line without its end");
        const Json line = Json::parse(after.substr(at, end - at), nullptr, false);
        FUZZ_CHECK(line.is_object(), "not a whole line: ", after.substr(at, end - at));
        FUZZ_CHECK(line.value("seq", 0LL) == ++seq, line.dump());
        FUZZ_CHECK(line.value("service", "") == e.service && line.value("event", "") == e.event, line.dump());
        FUZZ_CHECK(line.size() == 4 + e.fields.size(), line.dump());
        for (const auto& [name, expected] : e.fields) {
            if (!expected) continue;
            FUZZ_CHECK(line.contains(name) && line[name] == *expected, name, ": ", line.dump(), " expected ",
                       expected->dump());
        }
        at = end + 1;
    }
    FUZZ_CHECK(at == after.size(), "bytes after the last line");

    // A second recorder on the same file numbers on.
    Engine::AnalyticsRecorder again(path);
    FUZZ_CHECK(again.NextSeq() == seq + 1, again.NextSeq(), " after ", seq);
    return 0;
}
