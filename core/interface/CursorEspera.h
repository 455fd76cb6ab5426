#pragma once

// The wait cursor for the life of the object, when there is a screen to show it on. With
// `mostraJa` the pending paint events run once on both sides of the work, so the cursor shows
// before it and goes as soon as it ends; typing and clicks wait until the work is done.
class CursorEspera {
public:
    explicit CursorEspera(bool mostraJa = false);
    ~CursorEspera();
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;

private:
    bool ativo_;
    bool mostraJa_;
};
