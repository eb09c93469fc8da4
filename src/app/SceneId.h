#pragma once

/// The scenes' numbers, by which the server also names them.
enum class SceneId {
    None = 0,
    Splash = 1,
    Welcome = 2,
    SelectConnect = 4,
    SelectSingle = 8,
    GameOnline = 32,
    GameOffline = 64,
    Lobby = 4096,
    SwitchLanguage = 4096,
};

/// The three screens that the start and a switch of language can lead to.
enum class MenuMode { Login = 0, Offline = 1, Online = 2 };
