// The one file of the objects that carry the tests' precompiled headers.
