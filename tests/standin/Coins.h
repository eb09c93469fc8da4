#pragma once

namespace standin {

class StandIn;

/// The payment service's page, which sells coins at no charge and sends the browser back with the outcome, and the
/// web API's exchange of coins for points.
void serveCoins(StandIn& standIn);

} // namespace standin
