#pragma once

namespace standin {

class StandIn;

/// The payment service's page, which sells coins at no charge and sends the browser back with the outcome, the web
/// API's exchange of coins for points, and the claim of the character that a purchase has paid for.
void serveCoins(StandIn& standIn);

} // namespace standin
