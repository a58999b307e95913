#pragma once

#include <unistd.h>

#include <filesystem>
#include <optional>

#include "app/drive/Driver.h"
#include "platform/DateTime.h"

namespace ember {

/// The late sample game, running on its camp screen with its settings on disk, for as long as this lives.
class LateGameRun {
public:
    LateGameRun() {
        driver_.emplace(GameOptions{.home = home_.string(), .seed = 1}, DateTime{2026, 3, 15}.ToSeconds());
        driver_->Sample(SampleSave::Late);
        driver_->Start();
        driver_->Wait(10);
        while (!driver_->FindAll("popupContainer/OnClose").empty()) {
            driver_->Tap("popupContainer/OnClose");
            driver_->Wait(1);
        }
    }
    ~LateGameRun() {
        driver_.reset();
        std::filesystem::remove_all(home_);
    }

    Driver& GetDriver() { return *driver_; }

private:
    const std::filesystem::path home_ =
        std::filesystem::temp_directory_path() / ("ember-bench-" + std::to_string(getpid()));
    std::optional<Driver> driver_;
};

}  // namespace ember
