#include "services/AdvertService.h"

void AdvertService::show(std::string_view placement, ResultHandler handler) {
    if (showing()) {
        untold_.emplace_back(std::move(handler), ShowResult::Failed);
        return;
    }
    handler_ = std::move(handler);
    play(placement);
}

void AdvertService::finish(ShowResult result) {
    if (showing()) untold_.emplace_back(std::exchange(handler_, nullptr), result);
}

void AdvertService::beginFrame(engine::World&) {
    // A handler may ask for the next advert: it is told in a frame after this one.
    auto told = std::exchange(untold_, {});
    for (auto& [handler, result] : told) handler(result);
}

void AdvertService::sceneUnloading(engine::World&) {
    if (showing()) drop();
    handler_ = nullptr;
    untold_.clear();
}
