#include "fuzz/Common.hpp"

#include <chrono>
#include <string>

#include "kessal/api/session/Crypto.hpp"
#include "kessal/util/log/backend/Console.hpp"
#include "tests/kessal/doubles/Wallet.hpp"
#include "tests/support/session/Session.hpp"

namespace fuzz
{
auto session() -> test::Session&
{
    struct Kept
    {
        test::Session session_{};
        test::Wallet wallet_{session_.Self()};

        Kept()
        {
            kessal::util::log::backend::Console::SetFatalDelay(std::chrono::microseconds{0});
            session_.SetCallbackPassword(std::string{password_});
            session_.SetWallet(&wallet_);
        }
    };
    static Kept kept;

    return kept.session_;
}

auto crypto() -> const kessal::api::Crypto&
{
    return session().Crypto();
}
} // namespace fuzz
