// Replaced by the schema loader.
