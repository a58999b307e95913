#pragma once

#include <utility>
#include <vector>

#include "platform/PerRun.h"
#include "ui/AssetManager.h"

namespace ember {

/// Gives a row, popup or effect its pool:
///
///     class LootMenuItem : public Pooled<LootMenuItem> {
///     public:
///         static constexpr int POOL_SIZE = 48;
///
/// The class's Build is its template. An instance lives for the whole run: one that is still out when its
/// scene goes returns to the pool by itself.
template <class T, class Base = Component>
class Pooled : public Base {
public:
    /// Adds a whole batch, unless a whole batch is idle.
    static void InitPool() {
        if (std::cmp_greater_equal(IdleCount(), T::POOL_SIZE)) return;
        for (int i = 0; i < T::POOL_SIZE; ++i) pool->push_back(&MakeInstance());
    }

    /// An instance that is parked, and in neither list.
    static T& MakeInstance() {
        T& made = AssetManager::Parking().Spawn<T>();
        made.GetObject().bSurvivesLoads = true;
        made.SetActive(false);
        static_cast<Pooled&>(made).OnCreate();
        return made;
    }

    /// Hands out an instance, still parked and inactive. An empty pool grows by one.
    static T& GetInstance() {
        if (IdleCount() == 0) pool->push_back(&MakeInstance());
        T& taken = *pool->front();
        pool->erase(pool->begin());
        actives->push_back(&taken);
        static_cast<Pooled&>(taken).OnHandOut();
        return taken;
    }

    /// Hands out an instance and shows it under `parent`.
    static T& Take(Object& parent, Vec2 position = {}) {
        T& taken = GetInstance();
        taken.SetParent(parent);
        taken.GetObject().position = position;
        taken.SetActive(true);
        return taken;
    }

    /// Returns this instance to the pool.
    virtual void HideUI() {
        T* const self = static_cast<T*>(this);
        this->SetActive(false);
        this->SetParent(AssetManager::Parking());
        std::erase(*actives, self);
        if (std::find(pool->begin(), pool->end(), self) == pool->end()) pool->push_back(self);
    }

    /// Returns every instance that is out.
    static void Cleanup() {
        for (const Handle<T>& instance : std::exchange(*actives, {})) {
            if (instance) static_cast<Pooled&>(*instance).Recall();
        }
    }

    static void DestroyPool() {
        for (const Handle<T>& instance : std::exchange(*pool, {})) {
            if (instance) instance->GetObject().Destroy();
        }
    }

    static std::size_t IdleCount() {
        std::erase(*pool, nullptr);
        return pool->size();
    }
    static std::size_t ActiveCount() { return actives->size(); }

protected:
    using Base::Base;

    /// The class's own set-up, after Build.
    virtual void OnCreate() {}
    /// Undoes what the last user changed.
    virtual void OnHandOut() {}
    /// The instance is being returned in the middle of whatever it was doing.
    virtual void OnRecall() {}

private:
    void OnParentGone() final { Recall(); }
    void Recall() {
        OnRecall();
        HideUI();
    }

    static inline PerRun<std::vector<Handle<T>>> pool;
    static inline PerRun<std::vector<Handle<T>>> actives;
};

}  // namespace ember
