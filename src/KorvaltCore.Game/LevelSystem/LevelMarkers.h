#pragma once

#include "KorvaltCore.Game/Configs/KCTheme.h"
#include "Rendering/Material.h"
#include "Scene/Component.h"

namespace KorvaltCore::Game {

/// A named stretch of a level's progress.
class ILevelStage : public Interface {
public:
    virtual const std::string& id() const = 0;
};

class LevelStageMB final : public Implements<Component, ILevelStage> {
public:
    void Describe(Fields& fields) override { fields("_id", _id); }
    const std::string& id() const override { return _id; }

private:
    std::string _id;
};

class LevelBossInfo final : public Component {
public:
    void Describe(Fields& fields) override { fields("_hasBoss", _hasBoss); }
    bool hasBoss() const { return _hasBoss; }

private:
    bool _hasBoss = false;
};

/// Makes its material the sky behind the level, once the level starts.
class LevelSkybox final : public Component {
public:
    void Describe(Fields& fields) override { fields("_skybox", _skybox); }

private:
    void Start() override;

    Ref<Material> _skybox;
};

/// Keeps the complexity tuner out of this level.
class LevelGCTDisable final : public Component {};

class LevelId final : public Component {
public:
    void Describe(Fields& fields) override { fields("_guid", _guid); }
    const std::string& guid() const { return _guid; }

private:
    std::string _guid;
};

class LevelSeasonInfo final : public Component {
public:
    void Describe(Fields& fields) override { fields("_season", _season); }
    const std::string& season() const { return _season; }

private:
    std::string _season;
};

/// A theme that overrides the list of themes for this level.
class LevelTheme final : public Component {
public:
    void Describe(Fields& fields) override { fields("theme", theme); }

    Ref<KCTheme> theme;
};

class LevelVisualBounds final : public Component {
public:
    void Describe(Fields& fields) override { fields("_size", _size); }
    Vector3 size() const { return _size; }

private:
    Vector3 _size;
};

}
