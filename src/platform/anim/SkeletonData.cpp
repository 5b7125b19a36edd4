/*
 * Stores a figure's named animations and skins and gathers the names of the parts they touch. An
 * animation is checked in full before anything is stored, then its keys and events are sorted by
 * time, a zero duration is filled in, and the result is frozen behind a shared pointer to const.
 * Names are unique within each list: adding one that exists replaces the old entry in its place.
 */
#include "platform/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace vyr {

namespace {

void RefuseAnimation(const std::string& data, const AnimationDef& def, const std::string& why) {
    Log::Error("Skeleton '" + data + "': animation '" + def.name + "' refused: " + why);
}

}  // namespace

// A refused animation or skin is logged and left out while the rest still load, so the result is
// not null but may hold less than was passed in.
std::shared_ptr<SkeletonData> SkeletonData::Create(std::string name,
                                                   std::vector<AnimationDef> anims,
                                                   std::vector<SkinDef> skins) {
    auto data = std::make_shared<SkeletonData>(std::move(name));
    for (auto& def : anims) data->AddAnimation(std::move(def));
    for (auto& skin : skins) data->AddSkin(std::move(skin));
    return data;
}

bool SkeletonData::Validate(const AnimationDef& def) const {
    if (def.name.empty()) {
        RefuseAnimation(m_Name, def, "empty name");
        return false;
    }
    // The finite check is needed beside the sign check because NaN compares false with 0 and would
    // slip through.
    if (!std::isfinite(def.duration) || def.duration < 0.0f) {
        RefuseAnimation(m_Name, def, "duration must be a finite number of seconds >= 0");
        return false;
    }
    for (const AnimTrackDef& track : def.tracks) {
        if (track.part.empty() || track.keys.empty()) {
            RefuseAnimation(m_Name, def, "a track needs a part and at least one key");
            return false;
        }
        for (const AnimKey& key : track.keys) {
            if (!std::isfinite(key.time) || key.time < 0.0f || !key.value.IsFinite()) {
                RefuseAnimation(m_Name, def,
                                "non-finite or negative key on part '" + track.part + "'");
                return false;
            }
        }
    }
    for (const AnimEventDef& event : def.events) {
        if (!std::isfinite(event.time) || event.time < 0.0f) {
            RefuseAnimation(m_Name, def, "event '" + event.name + "' has a bad time");
            return false;
        }
    }
    return true;
}

bool SkeletonData::AddAnimation(AnimationDef def) {
    if (!Validate(def)) return false;
    float last = 0.0f;
    for (AnimTrackDef& track : def.tracks) {
        // The stable sort keeps keys with equal times in the order they were given.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
        last = std::max(last, track.keys.back().time);
        NotePart(track.part);
    }
    std::stable_sort(def.events.begin(), def.events.end(),
                     [](const AnimEventDef& a, const AnimEventDef& b) { return a.time < b.time; });
    if (!def.events.empty()) last = std::max(last, def.events.back().time);
    // Zero means "as long as the content": with a last key at 0.8 and a last event at 1.2 the
    // duration becomes 1.2. A duration that was given is kept, even when keys or events lie beyond
    // it.
    if (def.duration == 0.0f) def.duration = last;

    auto shared = std::make_shared<const AnimationDef>(std::move(def));
    for (auto& existing : m_Animations) {
        if (existing->name == shared->name) {
            Log::Warning("Skeleton '" + m_Name + "': animation '" + shared->name + "' replaced");
            // Only the list's pointer changes, so whoever holds the old definition from
            // FindAnimation can go on using it.
            existing = std::move(shared);
            return true;
        }
    }
    m_Animations.push_back(std::move(shared));
    return true;
}

bool SkeletonData::AddSkin(SkinDef skin) {
    if (skin.name.empty()) {
        Log::Error("Skeleton '" + m_Name + "': a skin needs a name");
        return false;
    }
    for (const SkinPartDef& part : skin.parts) NotePart(part.part);
    for (SkinDef& existing : m_Skins) {
        if (existing.name == skin.name) {
            existing = std::move(skin);
            return true;
        }
    }
    m_Skins.push_back(std::move(skin));
    return true;
}

std::shared_ptr<const AnimationDef> SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& anim : m_Animations) {
        if (anim->name == name) return anim;
    }
    return nullptr;
}

// Unlike FindAnimation this returns a pointer into `m_Skins` with no ownership: a later AddSkin
// may overwrite the skin it points to or move the whole list.
const SkinDef* SkeletonData::FindSkin(std::string_view name) const {
    for (const SkinDef& skin : m_Skins) {
        if (skin.name == name) return &skin;
    }
    return nullptr;
}

std::vector<std::string> SkeletonData::AnimationNames() const {
    std::vector<std::string> names;
    names.reserve(m_Animations.size());
    for (const auto& anim : m_Animations) names.push_back(anim->name);
    return names;
}

// Keeps first-mention order, which Skeleton::Bind turns into part indexes. Names stay when the
// animation or skin that brought them is replaced.
void SkeletonData::NotePart(const std::string& part) {
    if (part.empty()) return;
    if (std::find(m_PartNames.begin(), m_PartNames.end(), part) == m_PartNames.end()) {
        m_PartNames.push_back(part);
    }
}

}  // namespace vyr
