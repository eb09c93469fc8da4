#pragma once

// The address at which the payment service hands the purchase back to the game:
//     https://pay.example/done?APP=OK&success=Thanks&add=100&now=350

#include <optional>
#include <string>
#include <string_view>

struct PaymentReturn
{
    bool success = false;
    /// What the service says; shown with a success only.
    std::string message;
    /// The coins bought.
    int added = 0;
    /// The coin balance after the purchase, when the service gave it.
    std::optional<int> balance;
    /// Of a failure.
    int error = 0;

    /// Nothing for an address without the marker, which is one of the service's own pages. Each item counts for the
    /// first key it contains, and a later item overrides an earlier one; values are taken as they stand.
    static std::optional<PaymentReturn> read(std::string_view address);
};
