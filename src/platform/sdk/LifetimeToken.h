#pragma once

#include <memory>

namespace vyr {

/// Lets work posted to the main-thread dispatcher find out whether the object that posted it
/// still lives: the owner keeps a LifetimeToken, each posted action keeps a Watch() of it and
/// runs only while Alive(). Main thread only, like the dispatcher's drain.
class LifetimeToken {
public:
    class Watcher {
    public:
        /// True while the token's owner has not been destroyed.
        bool Alive() const { return !m_Token.expired(); }

    private:
        friend class LifetimeToken;
        explicit Watcher(std::weak_ptr<int> token) : m_Token(std::move(token)) {}
        std::weak_ptr<int> m_Token;
    };

    LifetimeToken() = default;
    // A copied owner is a different object: it gets a token of its own.
    LifetimeToken(const LifetimeToken&) : LifetimeToken() {}
    LifetimeToken& operator=(const LifetimeToken&) { return *this; }

    /// A watcher that turns false when this token is destroyed.
    Watcher Watch() const { return Watcher(m_Token); }

private:
    std::shared_ptr<int> m_Token = std::make_shared<int>(0);
};

}  // namespace vyr
