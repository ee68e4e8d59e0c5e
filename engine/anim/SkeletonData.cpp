/*
 * Keeps named clip sets in one process-wide map and hands them out as shared pointers to const
 * data, so a holder keeps its set after the name is replaced.
 */
#include "engine/anim/SkeletonData.h"

#include <map>

namespace Engine {
namespace {
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> registry;
    return registry;
}
}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Register(std::string name,
                                                           std::vector<SkeletonClip> clips) {
    auto data = std::make_shared<const SkeletonData>(name, std::move(clips));
    Registry()[std::move(name)] = data;
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it != Registry().end() ? it->second : nullptr;
}

// The first clip of a name wins. The pointer is into clips_, so the caller must keep the set
// alive.
const SkeletonClip* SkeletonData::FindClip(std::string_view clip) const {
    for (const SkeletonClip& c : clips_)
        if (c.name == clip) return &c;
    return nullptr;
}

}  // namespace Engine
