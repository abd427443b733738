/*
 * Delays an answer by the latency, then holds it frame by frame while the client is silent.
 */
#include "sdk/clients/local/local_client.h"

namespace com::zembrix::sdk::clients {

using namespace engine;

void LocalClient::Reply(Action answer) const { StartRoutine(*this, AwaitTurn(std::move(answer))); }

Routine LocalClient::AwaitTurn(Action answer) const {
  // The latency is read once, so changing it does not affect answers already waiting; the conduct
  // is looked at again each frame.
  co_await wait::RealSeconds(_latencySeconds);
  while (_conduct == Conduct::Silent) co_await wait::NextFrame();
  answer();
}

}  // namespace com::zembrix::sdk::clients
