#pragma once

class BasicHTTP;

// Starting a fetch of the version page, the same for the check at start-up
// and the one the user asks for.
namespace VersionFetch {

// Fetches the version page with `client`: through the proxy of the
// preferences when "UseProxyServer" is on, else directly (a proxy the client
// was given before is dropped). With the proxy, the request starts once the
// password has arrived; a client deleted by then fetches nothing.
void Start(BasicHTTP& client);

}
