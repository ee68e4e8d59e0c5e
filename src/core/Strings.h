#pragma once
// The translation table: every player-visible word, looked up by key in the column of the device
// language (Engine::PlatformLanguage; English when the game does not offer it). The table is the
// tab-separated text asset "Strings"; it is parsed when the component is created and lasts for the run.
//
// Table format: rows end with a carriage return (a line feed after it is dropped from the next
// key, so CR LF files work too); cells are separated by tabs, with no quoting. The first row is the
// header: one cell "id", the others language names as the platform spells them ("English").
// Keys are unique and compared exactly, case included.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

namespace Tavorin {

class Strings : public Engine::Component {
public:
    static constexpr std::string_view stringsResourceFileName = "Strings";
    static constexpr std::string_view MissingText = "<err-localization>";

    Strings() = default;
    // The scene's settings; they must be known when the table is parsed, at creation.
    explicit Strings(std::vector<std::string> availableLanguages, bool overrideDeviceLanguage = false,
                     std::string languageOverride = {});

    // The live instance: the one already found, else one in the active scene, else a new object
    // "LocalizationController (generated)" holding one. Null (logged) without an active scene.
    static Strings* Instance();
    // The translation, or "<err-localization>" (logged) for an unknown key.
    static std::string Get(std::string_view keyword);

    // The languages the game offers.
    std::vector<std::string> availableLanguages;
    // Testing: read the column of languageOverride instead (debug builds only).
    bool overrideDeviceLanguage = false;
    std::string languageOverride;
    // Columns of the keys and of the chosen language; -1 until the header has been read.
    int idIdx = -1;
    int translationIdx = -1;

    void Awake() override;

    static void ResetForTests();

private:
    std::string ChosenLanguage() const;
    void Parse();
    bool ReadHeader(std::string_view row, const std::string& language);

    static inline Engine::Ref<Strings> strings;
    static inline std::unordered_map<std::string, std::string> translations;
};

}  // namespace Tavorin
