#pragma once
// In the browser the automation console also answers the page's script:
//   Module.ccall('nf_console', 'string', ['string'], ['get KEY_COIN_AMOUNT'])
// returns the command's output, or "error: " and the reason. The browser tests read what the game
// shows and keeps through it while they play with real touches. Elsewhere this does nothing.
namespace nf {

class Console;

void OfferConsoleToPage(Console& console);

}  // namespace nf
