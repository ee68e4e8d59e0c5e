#pragma once
// What the board's pointer handler calls on the object it pressed.
namespace MiniGame::Scripts::Interface {

class IDown {
public:
    virtual ~IDown() = default;
    virtual void OnPointerDown() = 0;
};

class IDrag {
public:
    virtual ~IDrag() = default;
    virtual void OnDrag() = 0;
};

class IUp {
public:
    virtual ~IUp() = default;
    virtual void OnPointerUp() = 0;
};

}  // namespace MiniGame::Scripts::Interface
