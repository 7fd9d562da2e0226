# Sourced by the web scripts: emcc runs its JavaScript tools with node, and a node that is not
# Debian's own lacks Debian's modules (acorn), so they are pointed at.
acorn="$(dpkg -L node-acorn 2>/dev/null | grep -m1 '/acorn$' || true)"
[ -n "$acorn" ] && export NODE_PATH="$(dirname "$acorn")"
