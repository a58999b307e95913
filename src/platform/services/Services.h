#pragma once

#include <string>

namespace ember {

class Adverts;
class Audio;
class Clock;
class Device;
class Graphics;
class HostPage;
class HttpClient;
class Settings;
class Store;

/// Everything that the game asks of the world outside it. Whoever makes the engine keeps these alive.
struct Services {
    Clock& clock;
    Settings& settings;
    HttpClient& http;
    Audio& audio;
    Store& store;
    Adverts& adverts;
    Device& device;
    HostPage& page;
    Graphics& graphics;
    /// The game server's base address, without a slash at its end.
    std::string hostUrl;
    bool bShowFps = false;
};

}  // namespace ember
