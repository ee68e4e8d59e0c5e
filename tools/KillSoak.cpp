// The kill soak: plays a scripted round headless, kills the game with SIGKILL at a random moment
// of a chosen phase, restarts it on the same data folder and checks what is saved against the
// order in which the game writes it:
//   - the preference store opens, passes SQLite's integrity check and was never moved aside;
//   - coins are never below the rewards whose reports reached analytics.jsonl (a claim pays 200,
//     a collected video its amount), and never fall;
//   - a finished level means the animal is in the garden file, and coins mean a finished level;
//   - the garden and decor files hold whole entries, analytics lines are whole JSON (a line cut
//     by a kill is allowed but never glued to the next), their seq rises;
//   - after a round that ran to its end no temporary file is left.
// Phases are told apart by the analytics lines the game writes; a first run without kills
// measures how long each lasts.
//
//   tavorin_soak --game build/dev/tavorin --kills 20 [--seed N] [--work DIR] [--scripts DIR]
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kClaimCoins = 200;
constexpr int kKillsPerFolder = 3;  // then the round may finish, and a fresh folder starts

struct Phase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> match;  // fields an analytics line must hold
};
// In the order a new player's round passes them; a returning player's round starts at "video".
const std::vector<Phase> kPhases = {
    {"start-up", {}},
    {"laboratory", {{"event", "mission_started"}, {"mission_type", "laboratory"}}},
    {"merge", {{"event", "mission_started"}, {"mission_type", "grow_cell"}}},
    {"animal", {{"event", "progression"}, {"progression01", "make_animal"}}},
    {"completion", {{"event", "progression"}, {"progression01", "level 001"}, {"status", "complete"}}},
    {"claim", {{"event", "ui_interaction"}, {"ui_name", "button.claim"}}},
    {"garden", {{"event", "ui_interaction"}, {"ui_location", "ui.canvas/funfact/background/next.button"}}},
    {"video", {{"event", "rewarded_video_show"}}},
    {"reward", {{"event", "ad"}, {"action", "reward_received"}}},
    {"end", {{"event", "rewarded_video_collect"}}},
};
constexpr size_t kFirstReturningPhase = 7;

bool Matches(const Json& line, const Phase& phase) {
    if (phase.match.empty()) return false;
    for (const auto& [key, value] : phase.match)
        if (!line.contains(key) || !line[key].is_string() || line[key].get<std::string>() != value) return false;
    return true;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == separator) out.emplace_back();
        else out.back() += c;
    }
    return out;
}

struct Options {
    std::string game;
    fs::path work = fs::temp_directory_path() / "tavorin-soak";
    fs::path scripts = TAVORIN_SOAK_SCRIPTS;
    int kills = 20;
    unsigned seed = std::random_device{}();
};

// One run of the game: the phases it reached, when, and how it ended.
struct Run {
    std::vector<double> phaseStart = std::vector<double>(kPhases.size(), -1);  // seconds after launch; -1: not reached
    bool killed = false;
    int status = 0;
    double seconds = 0;
};

class Soak {
public:
    explicit Soak(Options o) : options(std::move(o)), random(options.seed) {}

    int Main();

private:
    // Starts the game on folder; kills it `delay` seconds into phase `target` (none: let it end).
    Run Play(const fs::path& folder, bool returning, std::optional<size_t> target, double delay);
    // Checks a copy of the folder; returns the problems found.
    std::vector<std::string> Check(const fs::path& folder, bool finished);
    bool Returning(const fs::path& folder);

    Options options;
    std::mt19937 random;
    int launches = 0;
    int lastCoins = 0;
    std::vector<double> duration = std::vector<double>(kPhases.size(), 0);
    std::map<std::string, int> killsPerPhase;
    size_t turn[2] = {0, 0};  // the next phase to aim at, per kind of round
};

Run Soak::Play(const fs::path& folder, bool returning, std::optional<size_t> target, double delay) {
    const fs::path log = options.work / "logs" / ("run-" + std::to_string(++launches) + ".log");
    fs::create_directories(log.parent_path());
    const fs::path script = options.scripts / (returning ? "returning_player.script" : "new_player.script");
    const fs::path analytics = folder / "analytics.jsonl";
    const std::uintmax_t offset = fs::exists(analytics) ? fs::file_size(analytics) : 0;

    std::cout.flush();
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen(log.c_str(), "w", stdout);
        dup2(fileno(stdout), STDERR_FILENO);
        execl(options.game.c_str(), options.game.c_str(), "--headless", "--offline", "--seed", "1", "--ads",
              "fill=1,latency=0.5,duration=5", "--data-dir", folder.c_str(), "--script", script.c_str(),
              static_cast<char*>(nullptr));
        std::perror("exec");
        _exit(127);
    }

    Run run;
    size_t phase = 0;
    run.phaseStart[0] = 0;
    std::string pending;
    std::uintmax_t read = offset;
    std::optional<Clock::time_point> killAt;
    auto after = [](double seconds) { return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)); };
    if (target && *target == 0) killAt = start + after(delay);
    for (;;) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        // New analytics lines move the phase on.
        if (fs::exists(analytics) && fs::file_size(analytics) > read) {
            std::ifstream in(analytics, std::ios::binary);
            in.seekg(static_cast<std::streamoff>(read));
            std::string chunk{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            read += chunk.size();
            pending += chunk;
            for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
                const Json line = Json::parse(pending.substr(0, end), nullptr, false);
                if (!line.is_object()) continue;
                for (size_t next = phase + 1; next < kPhases.size(); ++next) {
                    if (!Matches(line, kPhases[next])) continue;
                    phase = next;
                    run.phaseStart[phase] = std::chrono::duration<double>(Clock::now() - start).count();
                    if (target && *target == phase)
                        killAt = Clock::now() + after(delay);
                    break;
                }
            }
        }
        if (killAt && Clock::now() >= *killAt) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            run.killed = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return run;
}

bool Soak::Returning(const fs::path& folder) {
    // The game's own reading of the store decides the round: a finished first level sends the
    // player to the garden.
    sqlite3* db = nullptr;
    int level = 0;
    if (sqlite3_open_v2((folder / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key='current_level'", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            level = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return level > 0;
}

std::vector<std::string> Soak::Check(const fs::path& folder, bool finished) {
    std::vector<std::string> problems;
    // A copy, so that opening the store here recovers nothing the game should recover itself.
    const fs::path copy = options.work / "snapshot";
    fs::remove_all(copy);
    fs::create_directories(copy);
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".tmp-") != std::string::npos && finished) problems.push_back("left behind: " + name);
        if (name.find(".corrupt-") != std::string::npos) problems.push_back("the store was moved aside: " + name);
        if (entry.is_regular_file() && name.find("-shm") == std::string::npos)
            fs::copy_file(entry.path(), copy / name);
    }

    std::map<std::string, long long> ints;
    if (fs::exists(copy / "prefs.sqlite")) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2((copy / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            problems.push_back(std::string("the store does not open: ") + sqlite3_errmsg(db));
        } else {
            sqlite3_stmt* s = nullptr;
            std::string verdict;
            if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
                verdict = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            sqlite3_finalize(s);
            if (verdict != "ok") problems.push_back("the store fails its integrity check: " + verdict);
            if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE kind=0", -1, &s, nullptr) == SQLITE_OK) {
                while (sqlite3_step(s) == SQLITE_ROW)
                    ints[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] = sqlite3_column_int64(s, 1);
            } else {
                problems.push_back(std::string("the store has no readable table: ") + sqlite3_errmsg(db));
            }
            sqlite3_finalize(s);
        }
        sqlite3_close(db);
    }
    const long long coins = ints["coin_value"], level = ints["current_level"];

    // Rewards whose reports were written.
    long long confirmed = 0, lastSeq = 0;
    const std::string lines = ReadAll(copy / "analytics.jsonl");
    std::vector<std::string> rows = Split(lines, '\n');
    if (!rows.empty() && rows.back().empty()) rows.pop_back();
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string& row = rows[i];
        if (row.find("{\"seq\":", 1) != std::string::npos) problems.push_back("analytics lines glued: " + row);
        const Json line = Json::parse(row, nullptr, false);
        if (!line.is_object()) continue;  // cut by a kill
        const long long seq = line.value("seq", 0LL);
        if (seq <= lastSeq) problems.push_back("analytics seq " + std::to_string(seq) + " after " + std::to_string(lastSeq));
        lastSeq = seq;
        const std::string event = line.value("event", "");
        if (event == "ui_interaction" && line.value("ui_name", "") == "button.claim") confirmed += kClaimCoins;
        if (event == "rewarded_video_collect" && line.contains("reward") && line["reward"].is_object())
            for (const Json& c : line["reward"].value("currencies", Json::array()))
                if (c.value("name", "") == "coin") confirmed += c.value("amount", 0);
    }
    if (coins < confirmed)
        problems.push_back("coins " + std::to_string(coins) + " below the confirmed " + std::to_string(confirmed));
    if (coins < lastCoins)
        problems.push_back("coins fell from " + std::to_string(lastCoins) + " to " + std::to_string(coins));
    lastCoins = static_cast<int>(coins);

    // The garden file: whole entries, and the animal once the level is counted.
    const std::string garden = ReadAll(copy / "game_game_data.txt");
    if (fs::exists(copy / "game_game_data.txt") && !garden.empty())
        for (const std::string& entry : Split(garden, '/'))
            if (entry != "*" && entry != "Baby Hamster" && entry != "Baby Hamster merged")
                problems.push_back("garden file torn: \"" + garden + "\"");
    if (level > 0 && garden.find("Baby Hamster") == std::string::npos)
        problems.push_back("level " + std::to_string(level) + " counted but the garden file holds \"" + garden + "\"");
    if (coins > 0 && level == 0) problems.push_back("coins paid before the level was counted");
    const std::string decor = ReadAll(copy / "decor_data.txt");
    if (!decor.empty())
        for (const std::string& entry : Split(decor, '/'))
            if (entry != "0" && entry != "1") problems.push_back("decor file torn: \"" + decor + "\"");
    return problems;
}

int Soak::Main() {
    std::cout << "kill soak: " << options.kills << " kills, seed " << options.seed << ", game " << options.game << "\n";
    fs::remove_all(options.work);
    fs::create_directories(options.work);

    // A round of each kind without kills measures the phases.
    const fs::path calibration = options.work / "calibration";
    for (bool returning : {false, true}) {
        const Run run = Play(calibration, returning, std::nullopt, 0);
        if (run.status != 0) {
            std::cout << "the round does not run to its end (status " << run.status << "); see "
                      << (options.work / "logs").string() << "\n";
            return 1;
        }
        double end = run.seconds;
        for (size_t p = kPhases.size(); p-- > 0;) {
            if (run.phaseStart[p] < 0) {
                if (!returning || p >= kFirstReturningPhase) {
                    std::cout << "the round never reached the phase \"" << kPhases[p].name << "\"\n";
                    return 1;
                }
                continue;
            }
            duration[p] = std::max(duration[p], end - run.phaseStart[p]);
            end = run.phaseStart[p];
        }
    }

    int kills = 0, folders = 0, failures = 0;
    while (kills < options.kills) {
        const fs::path folder = options.work / ("folder-" + std::to_string(++folders));
        fs::create_directories(folder);
        lastCoins = 0;
        for (int inFolder = 0;; ++inFolder) {
            const bool returning = Returning(folder);
            std::optional<size_t> target;
            double delay = 0;
            if (inFolder < kKillsPerFolder && kills < options.kills) {
                // Every phase in turn, at a random moment inside it.
                std::vector<size_t> reachable = {0};
                for (size_t p = returning ? kFirstReturningPhase : 1; p < kPhases.size(); ++p) reachable.push_back(p);
                target = reachable[turn[returning]++ % reachable.size()];
                delay = std::uniform_real_distribution<double>(0, std::max(duration[*target], 0.001))(random);
            }
            const Run run = Play(folder, returning, target, delay);
            if (!run.killed && run.status != 0) {
                std::cout << "run " << launches << " on " << folder.string() << " ended with status " << run.status
                          << " after a kill; see its log in " << (options.work / "logs").string() << "\n";
                ++failures;
            }
            if (run.killed) {
                ++kills;
                ++killsPerPhase[kPhases[*target].name];
            }
            for (const std::string& problem : Check(folder, !run.killed)) {
                std::cout << "run " << launches << (run.killed ? std::string(" killed in ") + kPhases[*target].name : " finished")
                          << ": " << problem << "\n";
                ++failures;
            }
            if (failures) {
                fs::copy(folder, options.work / ("failed-" + std::to_string(launches)), fs::copy_options::recursive);
                std::cout << "the folder is kept in " << (options.work / ("failed-" + std::to_string(launches))).string() << "\n";
                return 1;
            }
            if (!run.killed) break;
        }
        fs::remove_all(folder);
    }
    std::cout << kills << " kills in " << launches << " runs on " << folders << " folders; every check held. Kills per phase:";
    for (const Phase& phase : kPhases) std::cout << " " << phase.name << " " << killsPerPhase[phase.name];
    std::cout << "\n";
    fs::remove_all(options.work / "logs");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--game" && hasValue) options.game = argv[++i];
        else if (a == "--kills" && hasValue) options.kills = std::stoi(argv[++i]);
        else if (a == "--seed" && hasValue) options.seed = static_cast<unsigned>(std::stoul(argv[++i]));
        else if (a == "--work" && hasValue) options.work = argv[++i];
        else if (a == "--scripts" && hasValue) options.scripts = argv[++i];
        else {
            std::cerr << "usage: tavorin_soak --game PATH [--kills N] [--seed N] [--work DIR] [--scripts DIR]\n";
            return 2;
        }
    }
    if (options.game.empty()) {
        std::cerr << "tavorin_soak: --game is needed\n";
        return 2;
    }
    return Soak(options).Main();
}
